# Warm steam (the spa's steamer, the salon's roller): a soft hiss that breathes slowly over a
# low bubbling. Looped.
import math
import random
from kit import *

LOOP = True
LUFS = -22


def make():
    hiss = texture_loop(2.0, lambda s: lowpass(highpass(noise(s, 101, "pink"), 1500), 6000))
    breath = [0.6 + 0.4 * math.sin(2 * math.pi * 0.5 * i / RATE) for i in range(len(hiss))]
    out = [h * b for h, b in zip(hiss, breath)]
    rng = random.Random(102)
    for _ in range(14):
        f = rng.uniform(300, 500)
        place_wrapped(out, decay(tone(f, 0.06, glide=f * 1.6), 0.004, 0.015), rng.uniform(0, 2.0), 0.12)
    return out
