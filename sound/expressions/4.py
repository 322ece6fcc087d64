# The kitty purrs: a low, soft rumble that swells with each breath.
import math
from kit import *

LUFS = -16


def make():
    secs = 1.4
    rumble = lowpass(noise(secs, 4, "brown"), 300)
    beat = [0.55 + 0.45 * math.sin(2 * math.pi * 24 * i / RATE) ** 2 for i in range(len(rumble))]
    breath = [math.sin(math.pi * min(1, (i / len(rumble)) * 2 % 1)) for i in range(len(rumble))]
    x = [r * b * (0.3 + 0.7 * br) for r, b, br in zip(rumble, beat, breath)]
    return envelope(bandpass(x, 140, 0.8), 0.08, 0.2)
