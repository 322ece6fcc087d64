# A wash step is finished: a "ta-da" twinkle, two bells with a shimmer on top.
from kit import *


def make():
    shimmer = []
    for i, n in enumerate(["C7", "E7", "G7", "C8"]):
        place(shimmer, bell(note(n), 0.35, 0.1), 0.18 + 0.05 * i, 0.18)
    return mix((bell(note("G5"), 0.9, 0.3), 0, 0.7), (bell(note("C6"), 0.9, 0.3), 0.12, 0.8), (shimmer, 0, 1.0))
