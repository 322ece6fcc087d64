# Cotton stuffed into the pillow: a soft, fluffy "fwump".
from kit import *


def make():
    puff = envelope(sweep_bandpass(noise(0.4, 261, "pink"), 300, 800, 1.2), 0.1, 0.2)
    return mix((puff, 0, 1.0), (decay(tone(160, 0.15, glide=110), 0.01, 0.03), 0.15, 0.3))
