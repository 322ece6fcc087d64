# A bulb screwed in: two little twist clicks, then the light comes on with a bright "ding".
from kit import *


def make():
    click = lambda seed: decay(bandpass(noise(0.02, seed), 3200, 3), 0.0005, 0.003)
    return mix((click(251), 0, 0.6), (click(252), 0.12, 0.6), (bell(note("E6"), 0.8, 0.2), 0.24, 0.7),
               (bell(note("B6"), 0.6, 0.1), 0.27, 0.25))
