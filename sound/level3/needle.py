# Sewing the pillow: the needle goes in with a soft tick and the thread is pulled through. Looped.
from kit import *

LOOP = True
LUFS = -22


def make():
    out = [0.0] * n_samples(1.2)
    for t in (0.0, 0.6):
        tick = decay(bandpass(noise(0.02, 221), 3000, 2), 0.0005, 0.003)
        pull = envelope(sweep_bandpass(noise(0.3, 222), 900, 2400, 2.5), 0.08, 0.1)
        place_wrapped(out, tick, t + 0.02, 0.8)
        place_wrapped(out, pull, t + 0.12, 0.6)
    return out
