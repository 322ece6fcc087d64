# Sparkles fall onto the reward: a sprinkle of tiny bells drifting downwards.
import random
from kit import *


def make():
    rng = random.Random(11)
    scale = ["A7", "G7", "E7", "D7", "C7", "A6", "G6", "E6", "D6", "C6"]
    out = []
    for i in range(18):
        n = scale[min(len(scale) - 1, i * len(scale) // 18 + rng.randint(0, 1))]
        place(out, bell(note(n), 0.45, 0.15), 0.055 * i + rng.uniform(0, 0.02), 0.5 - 0.012 * i)
    return out
