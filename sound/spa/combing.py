# Combing fur: each stroke is a quick run of tiny ticks as the teeth pass through. Looped.
import random
from kit import *

LOOP = True
LUFS = -22


def make():
    out = [0.0] * n_samples(2.0)
    rng = random.Random(71)
    tick = lambda: decay(bandpass(noise(0.012, rng.randint(0, 10 ** 6)), rng.uniform(2200, 3200), 2), 0.0005, 0.002)
    for stroke in (0.1, 1.1):
        for k in range(28):
            t = stroke + 0.5 * k / 28
            place_wrapped(out, tick(), t, 0.4 + 0.6 * (1 - abs(k - 14) / 14))
    glide = texture_loop(2.0, lambda s: bandpass(noise(s, 72, "pink"), 2000, 1.0))
    return [o + 0.1 * g for o, g in zip(out, glide)]
