# A fluffy towel rubbing fur: soft, muffled strokes back and forth. Looped.
import math
from kit import *

LOOP = True
LUFS = -22


def make():
    cloth = texture_loop(2.0, lambda s: lowpass(highpass(noise(s, 51, "pink"), 150), 1600))
    # Four strokes in 2 s; each swells and falls away.
    strokes = [0.15 + 0.85 * abs(math.sin(2 * math.pi * 1.0 * i / RATE)) ** 1.5 for i in range(len(cloth))]
    return [c * s for c, s in zip(cloth, strokes)]
