# Soap foaming on the paws: a fizz of tiny bubbles with soft little pops in it. Looped.
import random
from kit import *

LOOP = True
LUFS = -21


def make():
    fizz = texture_loop(2.0, lambda s: bandpass(noise(s, 111, "pink"), 3500, 1.2))
    out = gain(fizz, 0.25)
    rng = random.Random(112)
    for _ in range(40):
        f = rng.uniform(700, 1800)
        pop = decay(tone(f, 0.035, glide=f * rng.uniform(1.5, 2.2)), 0.002, 0.007)
        place_wrapped(out, pop, rng.uniform(0, 2.0), rng.uniform(0.2, 0.5))
    return out
