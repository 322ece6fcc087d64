# The camera button: a soft two-part shutter, click and clack, with a little body under it.
from kit import *


def click(seed, centre):
    n = bandpass(noise(0.03, seed), centre, 1.5)
    return decay(n, 0.0008, 0.006)


def make():
    thump = decay(tone(180, 0.08, glide=110), 0.001, 0.012)
    return mix((click(1, 2600), 0, 1.0), (thump, 0, 0.5), (click(2, 1900), 0.075, 0.8),
               (thump, 0.075, 0.35))
