# A button or a choice: a soft, rounded "bloop" that rises a little.
from kit import *


def make():
    body = decay(tone(520, 0.22, ((1, 1.0), (2, 0.15)), glide=760), 0.006, 0.045)
    return mix((body, 0, 1.0), (marimba(note("G5"), 0.25), 0.015, 0.25))
