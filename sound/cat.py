# The second kitty's meow: a voiced tone whose pitch rises then falls, through mouth resonances
# that open from "m" to "ah" and close to "ow".
import math
from kit import *


def make():
    secs = 0.75
    n = n_samples(secs)
    src, phase = [], 0.0
    for i in range(n):
        t = i / n
        f0 = 560 + 260 * math.sin(math.pi * min(1, t * 1.4)) - 120 * t
        phase += 2 * math.pi * f0 / RATE
        # a soft, slightly buzzy source: a few harmonics falling off
        src.append(sum(math.sin(k * phase) / k ** 1.3 for k in range(1, 9)))
    mouth = mix((sweep_bandpass(src, 700, 1100, 4), 0, 1.0), (sweep_bandpass(src, 1600, 1500, 5), 0, 0.5),
                (sweep_bandpass(src, 3000, 2600, 6), 0, 0.15))
    shape = [math.sin(math.pi * min(1, (i / n) * 1.15)) ** 1.5 for i in range(n)]
    return envelope([v * s for v, s in zip(mouth, shape)], 0.04, 0.12)
