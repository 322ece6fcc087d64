# Stars burst out: a rising sprinkle of tiny bells on the pentatonic scale.
import random
from kit import *


def make():
    rng = random.Random(7)
    scale = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7", "G7", "A7"]
    out = []
    for i in range(16):
        n = scale[min(len(scale) - 1, i * len(scale) // 16 + rng.randint(0, 1))]
        place(out, bell(note(n), 0.4, 0.15), 0.045 * i + rng.uniform(0, 0.02), 0.35 + 0.02 * i)
    return out
