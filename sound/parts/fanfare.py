# A bright little fanfare: a rising marimba arpeggio under a bell that rings on.
from kit import *


def make():
    notes = ["C5", "E5", "G5", "C6"]
    parts = [(marimba(note(n), 0.5), 0.11 * i, 0.8) for i, n in enumerate(notes)]
    parts += [(bell(note("E6"), 0.9, 0.2), 0.44, 0.35), (bell(note("G6"), 0.8, 0.2), 0.52, 0.25)]
    parts += [(marimba(note(n), 0.7), 0.44, 0.45) for n in ("C4", "G4")]
    return mix(*parts)
