# Trash dropped into the bin: a short whoosh, a soft hollow thunk and a little rustle.
from kit import *


def make():
    whoosh = envelope(sweep_bandpass(noise(0.2, 231, "pink"), 500, 1400, 1.5), 0.12, 0.05)
    thunk = decay(tone(150, 0.25, ((1, 1.0), (2.3, 0.3)), glide=80), 0.003, 0.04)
    rustle = decay(bandpass(noise(0.3, 232), 2500, 1), 0.01, 0.06)
    return mix((whoosh, 0, 0.5), (thunk, 0.18, 1.0), (rustle, 0.19, 0.25))
