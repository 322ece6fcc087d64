# The shower: a soft spray of water, a gentle hiss with droplets pattering in it. Looped.
import math
import random
from kit import *

LOOP = True
LUFS = -21


def make():
    def spray(secs):
        hiss = lowpass(highpass(noise(secs, 21, "pink"), 700), 6500)
        sway = [0.85 + 0.15 * math.sin(2 * math.pi * 0.7 * i / RATE) for i in range(len(hiss))]
        return [h * s for h, s in zip(hiss, sway)]

    out = texture_loop(3.0, spray)
    rng = random.Random(22)
    for _ in range(45):
        drop = decay(tone(rng.uniform(1800, 3200), 0.03, glide=rng.uniform(3300, 4500)), 0.001, 0.006)
        place_wrapped(out, drop, rng.uniform(0, 3.0), rng.uniform(0.05, 0.15))
    return out
