# Bath water running into the tub: a low rushing stream with bubbles glugging. Looped.
import random
from kit import *

LOOP = True
LUFS = -21


def make():
    out = texture_loop(3.0, lambda s: lowpass(highpass(noise(s, 31, "pink"), 150), 1800))
    rng = random.Random(32)
    for _ in range(30):
        f = rng.uniform(250, 600)
        glug = decay(tone(f, 0.08, glide=f * 1.8), 0.004, 0.02)
        place_wrapped(out, glug, rng.uniform(0, 3.0), rng.uniform(0.15, 0.35))
    return out
