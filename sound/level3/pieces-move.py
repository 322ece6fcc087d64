# A cloth into the basket or a flower into the vase: a soft whoosh landing with a gentle pat.
from kit import *


def make():
    whoosh = envelope(sweep_bandpass(noise(0.3, 241, "pink"), 600, 1600, 1.5), 0.15, 0.08)
    pat = decay(lowpass(noise(0.12, 242, "pink"), 700), 0.002, 0.02)
    return mix((whoosh, 0, 0.6), (pat, 0.26, 1.0), (decay(tone(230, 0.12, glide=160), 0.002, 0.02), 0.26, 0.3))
