# A step is done: a quick happy three-note chime.
from kit import *


def make():
    return mix((marimba(note("E5"), 0.5), 0, 0.8), (marimba(note("G5"), 0.5), 0.09, 0.8),
               (bell(note("C6"), 0.9, 0.25), 0.18, 0.7), (marimba(note("C5"), 0.6), 0.18, 0.4))
