# A brush sweeping dust and cobwebs away (also the wiper): brisk, soft swishes. Looped.
import math
from kit import *

LOOP = True
LUFS = -22


def make():
    sweep = texture_loop(2.0, lambda s: lowpass(highpass(noise(s, 201, "pink"), 900), 5000))
    # Whole strokes per loop: four in 2 s.
    strokes = [0.1 + 0.9 * math.sin(math.pi * ((i / RATE) % 0.5) / 0.5) ** 2 for i in range(len(sweep))]
    return [c * s for c, s in zip(sweep, strokes)]
