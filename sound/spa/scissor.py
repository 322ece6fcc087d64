# Scissors snipping hair: a light metallic "shk" and the click of the blades closing, three
# snips a loop. Looped.
from kit import *

LOOP = True
LUFS = -20


def snip(seed):
    slide = decay(bandpass(noise(0.06, seed), 4200, 3), 0.004, 0.012)
    ring = decay(tone(3600, 0.06, ((1, 1.0), (1.5, 0.4))), 0.001, 0.008)
    close = decay(bandpass(noise(0.02, seed + 1), 2500, 2), 0.0005, 0.003)
    return mix((slide, 0, 0.8), (ring, 0.035, 0.12), (close, 0.04, 0.9))


def make():
    out = [0.0] * n_samples(1.2)
    for k, t in enumerate((0.05, 0.45, 0.85)):
        place_wrapped(out, snip(90 + 2 * k), t)
    return out
