"""Small sound kit for the effect recipes and for tools/make-sounds.

Signals are lists of floats at RATE, mono, full scale 1.0. Everything here is deterministic:
noise comes from seeded generators, so a rebuild writes the same samples.
"""

import array
import math
import random
import struct
import wave

RATE = 44100


# ---- making signals ---------------------------------------------------------------------------

def n_samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n_samples(seconds)


def tone(freq, seconds, partials=((1, 1.0),), glide=None, vibrato=(0, 0)):
    """A sum of sine partials (multiple, amplitude); glide: end frequency, reached exponentially;
    vibrato: (rate Hz, depth in semitones)."""
    n = n_samples(seconds)
    out = [0.0] * n
    phase = 0.0
    vr, vd = vibrato
    for i in range(n):
        t = i / RATE
        f = freq if glide is None else freq * (glide / freq) ** (i / max(1, n - 1))
        if vd:
            f *= 2 ** (vd * math.sin(2 * math.pi * vr * t) / 12)
        phase += 2 * math.pi * f / RATE
        out[i] = sum(a * math.sin(m * phase) for m, a in partials)
    return out


def noise(seconds, seed, colour="white"):
    """White, pink (Kellet's filter) or brown noise, roughly within -1..1."""
    rng = random.Random(seed)
    n = n_samples(seconds)
    if colour == "white":
        return [rng.uniform(-1, 1) for _ in range(n)]
    out = [0.0] * n
    if colour == "pink":
        b0 = b1 = b2 = b3 = b4 = b5 = b6 = 0.0
        for i in range(n):
            w = rng.uniform(-1, 1)
            b0 = 0.99886 * b0 + w * 0.0555179
            b1 = 0.99332 * b1 + w * 0.0750759
            b2 = 0.96900 * b2 + w * 0.1538520
            b3 = 0.86650 * b3 + w * 0.3104856
            b4 = 0.55000 * b4 + w * 0.5329522
            b5 = -0.7616 * b5 - w * 0.0168980
            out[i] = (b0 + b1 + b2 + b3 + b4 + b5 + b6 + w * 0.5362) * 0.11
            b6 = w * 0.115926
        return out
    last = 0.0
    for i in range(n):
        last = (last + 0.02 * rng.uniform(-1, 1)) / 1.02
        out[i] = last * 3.5
    return out


def envelope(x, attack, release, shape=2.0):
    """Rise over attack seconds and fall over release seconds (curved: shape > 1 is softer)."""
    n = len(x)
    a, r = max(1, n_samples(attack)), max(1, n_samples(release))
    out = list(x)
    for i in range(min(a, n)):
        out[i] *= (i / a) ** shape
    for i in range(min(r, n)):
        out[n - 1 - i] *= (i / r) ** shape
    return out


def decay(x, attack, half_life):
    """A soft attack, then an exponential decay halving every half_life seconds."""
    a = max(1, n_samples(attack))
    k = math.log(2) / (half_life * RATE)
    return [v * min(1.0, i / a) ** 2 * math.exp(-k * max(0, i - a)) for i, v in enumerate(x)]


def gain(x, g):
    return [v * g for v in x]


def db(d):
    return 10 ** (d / 20)


def place(track, x, at, g=1.0):
    """Add x into track starting at `at` seconds, growing the track when needed."""
    start = n_samples(at)
    need = start + len(x)
    if need > len(track):
        track.extend([0.0] * (need - len(track)))
    for i, v in enumerate(x):
        track[start + i] += v * g
    return track


def mix(*parts):
    """parts: (signal, at seconds, gain) tuples."""
    track = []
    for x, at, g in parts:
        place(track, x, at, g)
    return track


# ---- notes --------------------------------------------------------------------------------------

def note(name):
    """Frequency of a note name such as C5, F#4 or Bb6 (A4 = 440 Hz)."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    n = steps[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2 ** ((n + 12 * (int(rest) - 4)) / 12)


def bell(freq, seconds, brightness=0.3):
    """A soft glockenspiel-like tone: a few inharmonic partials that fade faster the higher they are."""
    parts = [(1.0, 1.0, seconds * 0.35), (2.76, brightness, seconds * 0.12), (5.4, brightness * 0.3, seconds * 0.05)]
    out = [0.0] * n_samples(seconds)
    for mult, amp, half in parts:
        place(out, decay(tone(freq * mult, seconds), 0.002, half), 0, amp)
    return envelope(out, 0, 0.02, 1.0)


def marimba(freq, seconds=0.6):
    """A round, woody mallet tone."""
    out = decay(tone(freq, seconds), 0.003, 0.12)
    place(out, decay(tone(freq * 3.9, seconds), 0.001, 0.025), 0, 0.25)
    place(out, decay(tone(freq * 2.0, seconds), 0.002, 0.06), 0, 0.2)
    return envelope(out, 0, 0.02, 1.0)


def place_wrapped(track, x, at, g=1.0):
    """Add x into a loop of fixed length, what runs past its end continuing at its start."""
    n = len(track)
    start = n_samples(at)
    for i, v in enumerate(x):
        track[(start + i) % n] += v * g
    return track


# ---- filters (biquads after the audio EQ cookbook) --------------------------------------------

def _biquad(x, b0, b1, b2, a0, a1, a2):
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def lowpass(x, freq, q=0.707):
    w = 2 * math.pi * freq / RATE
    al, c = math.sin(w) / (2 * q), math.cos(w)
    return _biquad(x, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al)


def highpass(x, freq, q=0.707):
    w = 2 * math.pi * freq / RATE
    al, c = math.sin(w) / (2 * q), math.cos(w)
    return _biquad(x, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al)


def bandpass(x, freq, q=1.0):
    """Peak gain 1 at freq."""
    w = 2 * math.pi * freq / RATE
    al, c = math.sin(w) / (2 * q), math.cos(w)
    return _biquad(x, al, 0, -al, 1 + al, -2 * c, 1 - al)


def sweep_bandpass(x, f0, f1, q=1.0):
    """A band-pass whose centre moves from f0 to f1 (exponentially) over the signal."""
    n = len(x)
    out = [0.0] * n
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        f = f0 * (f1 / f0) ** (i / max(1, n - 1))
        w = 2 * math.pi * f / RATE
        al, c = math.sin(w) / (2 * q), math.cos(w)
        a0 = 1 + al
        y = (al * v - al * x2 + 2 * c * y1 - (1 - al) * y2) / a0
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


# ---- loops and finishing ----------------------------------------------------------------------

def loop(x, seconds, overlap):
    """A seamless loop of `seconds` from a longer signal: the part past the end is crossfaded
    (equal power) over the start, so the last sample runs on into the first."""
    n, f = n_samples(seconds), n_samples(overlap)
    if len(x) < n + f:
        raise ValueError("loop: signal too short for its overlap")
    out = x[:n]
    for i in range(f):
        t = (i + 0.5) / f
        out[i] = x[i] * math.sin(t * math.pi / 2) + x[n + i] * math.cos(t * math.pi / 2)
    return out


def texture_loop(seconds, make, overlap=0.3, lead=0.5):
    """A seamless loop of a continuous texture: make(total seconds) gives a longer signal whose
    first `lead` seconds (filters settling) are dropped and whose end is crossfaded over the start."""
    x = make(seconds + overlap + lead)
    return loop(x[n_samples(lead):], seconds, overlap)


def limit(x, ceiling, lookahead=0.003, release=0.06):
    """Holds peaks under the ceiling with a gain that falls ahead of each peak and recovers
    slowly after it, so loud consonants are tamed without clicks."""
    n, la = len(x), max(1, n_samples(lookahead))
    need = [min(1.0, ceiling / abs(v)) if v else 1.0 for v in x]
    # the lowest gain needed anywhere in the next `lookahead` samples
    ahead = [1.0] * n
    window = []  # (gain, index) in rising gain order
    for i in range(n - 1, -1, -1):
        while window and window[-1][0] >= need[i]:
            window.pop()
        window.append((need[i], i))
        while window[0][1] > i + la:
            window.pop(0)
        ahead[i] = window[0][0]
    out, g = [0.0] * n, 1.0
    fall, rise = 1 - math.exp(-1 / la), 1 - math.exp(-1 / max(1, n_samples(release)))
    for i in range(n):
        target = ahead[i]
        g += (target - g) * (fall if target < g else rise)
        g = min(g, target) if abs(x[i]) * g > ceiling else g
        out[i] = x[i] * g
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


# ---- loudness (integrated, K-weighted, gated) ---------------------------------------------------

def _k_weight(x):
    # Pre-filter (high shelf +4 dB) and the RLB high-pass, designed for this rate.
    f0, g, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / RATE)
    vh = 10 ** (g / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    y = _biquad(x, vh + vb * k / q + k * k, 2 * (k * k - vh), vh - vb * k / q + k * k,
                a0, 2 * (k * k - 1), 1 - k / q + k * k)
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / RATE)
    a0 = 1 + k / q + k * k
    return _biquad(y, 1, -2, 1, a0, 2 * (k * k - 1), 1 - k / q + k * k)


def loudness(channels):
    """Integrated loudness in LUFS of one or more equally long channels. A signal shorter than
    one 400 ms block is measured as a whole."""
    sums = []
    for c in channels:
        acc, run = [0.0], 0.0
        for v in _k_weight(c):
            run += v * v
            acc.append(run)
        sums.append(acc)
    n = len(channels[0])
    block, hop = n_samples(0.4), n_samples(0.1)
    powers = []
    for s in range(0, max(1, n - block + 1), hop):
        e = min(n, s + block)
        powers.append(sum((acc[e] - acc[s]) / max(1, e - s) for acc in sums))
    lufs = lambda p: -0.691 + 10 * math.log10(p) if p > 0 else -200.0
    gated = [p for p in powers if lufs(p) > -70]
    if not gated:
        return -200.0
    rel = lufs(sum(gated) / len(gated)) - 10
    gated = [p for p in gated if lufs(p) > rel]
    return lufs(sum(gated) / len(gated))


# ---- files --------------------------------------------------------------------------------------

def write_wav(path, channels):
    """16-bit WAV of one or more channels; values beyond full scale are an error, not clipped."""
    top = max(peak(c) for c in channels)
    if top >= 1.0:
        raise ValueError(f"{path}: peak {top:.3f} is at or over full scale")
    data = array.array("h")
    for frame in zip(*channels):
        data.extend(int(round(v * 32767)) for v in frame)
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(data.tobytes())


def read_wav(path):
    """Channels as float lists from a 16-bit WAV at RATE."""
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise ValueError(f"{path}: expected 16-bit at {RATE} Hz")
        nch = w.getnchannels()
        data = array.array("h", w.readframes(w.getnframes()))
    return [[v / 32768 for v in data[c::nch]] for c in range(nch)]
