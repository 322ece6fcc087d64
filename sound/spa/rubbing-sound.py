# Rubbing: hands massaging fur, or a toothbrush: quick, soft scrubs. Looped.
import math
from kit import *

LOOP = True
LUFS = -22


def make():
    scrub = texture_loop(2.0, lambda s: bandpass(noise(s, 61, "pink"), 1400, 0.8))
    strokes = [0.2 + 0.8 * abs(math.sin(2 * math.pi * 2.0 * i / RATE)) ** 2 for i in range(len(scrub))]
    return [c * s for c, s in zip(scrub, strokes)]
