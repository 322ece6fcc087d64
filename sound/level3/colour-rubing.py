# A sponge cleaning the mirror: wet rubs with a faint squeak of clean glass. Looped.
import math
from kit import *

LOOP = True
LUFS = -22


def make():
    wet = texture_loop(1.6, lambda s: bandpass(noise(s, 211, "pink"), 1100, 0.9))
    strokes = [0.15 + 0.85 * math.sin(math.pi * ((i / RATE) % 0.4) / 0.4) ** 2 for i in range(len(wet))]
    out = [w * s for w, s in zip(wet, strokes)]
    for k in range(4):
        squeak = envelope(tone(1250, 0.16, ((1, 1.0), (2, 0.2)), glide=1450, vibrato=(18, 0.3)), 0.04, 0.06)
        place_wrapped(out, squeak, 0.4 * k + 0.12, 0.05 if k % 2 else 0.035)
    return out
