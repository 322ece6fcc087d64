# Shampoo, oil or conditioner squeezed out and worked in: soft, round drips and gloops. Looped.
import random
from kit import *

LOOP = True
LUFS = -21


def make():
    out = [0.0] * n_samples(2.0)
    rng = random.Random(121)
    for k in range(10):
        f = rng.uniform(350, 650)
        drip = decay(tone(f, 0.12, ((1, 1.0), (2, 0.1)), glide=f * 2.2), 0.003, 0.025)
        place_wrapped(out, drip, 0.2 * k + rng.uniform(-0.04, 0.04), rng.uniform(0.5, 0.9))
    squish = texture_loop(2.0, lambda s: lowpass(noise(s, 122, "pink"), 900))
    return [o + 0.12 * q for o, q in zip(out, squish)]
