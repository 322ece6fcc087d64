# A soft paint brush over the fur: gentle swishes, one each way. Looped.
import math
from kit import *

LOOP = True
LUFS = -22


def make():
    swish = texture_loop(2.0, lambda s: bandpass(noise(s, 81, "pink"), 2200, 0.9))
    strokes = [0.1 + 0.9 * math.sin(math.pi * ((i / RATE) % 1.0)) ** 3 for i in range(len(swish))]
    return [c * s for c, s in zip(swish, strokes)]
