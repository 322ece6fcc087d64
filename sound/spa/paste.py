# Toothpaste squeezed from the tube: a soft, squishy rising squeeze with a little pop at the end.
from kit import *


def make():
    squeeze = envelope(sweep_bandpass(noise(0.7, 131, "pink"), 350, 900, 3), 0.15, 0.2)
    pop = decay(tone(500, 0.08, glide=900), 0.002, 0.015)
    return mix((squeeze, 0, 1.0), (pop, 0.62, 0.5))
