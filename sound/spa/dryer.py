# The hair dryer: a warm, even whoosh of air over a low, quiet motor hum. Looped.
from kit import *

LOOP = True
LUFS = -21


def make():
    air = texture_loop(3.0, lambda s: lowpass(highpass(noise(s, 41, "pink"), 200), 2500))
    # 120 Hz and its harmonics repeat exactly within 3 s, so the hum loops by itself.
    hum = tone(120, 3.0, ((1, 1.0), (2, 0.4), (3, 0.15)))
    return mix((air, 0, 1.0), (hum, 0, 0.05))
