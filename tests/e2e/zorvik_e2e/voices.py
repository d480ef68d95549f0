"""What each of the game's cues sounds like, as data a listener can classify a sound by: the
voice's base frequency, length, attack and loudness, and for each mover its own timbre (the
amplitudes of its first harmonics, and its noise) on top of its own pitch; and the warning
that a mover is coming.

A cue's pitch is the voice's base frequency, times 2^(semitones / 12) for the mover's place
among its kind (ORDINAL_SEMITONES), times 2^(-1.5 * rows / 12) for each row it stands below the
hero (above is higher), at most an octave either way. Above the hero the pitch also rises by a
quarter of an octave over the sound, below it falls as much. The game's sound mixer holds the
same figures (src/ui/sound/sound_mixer.cpp); keep the two alike.
"""

import math

RATE = 24000  # frames a second, stereo 16-bit

SEMITONES_A_ROW = 1.5
MOST_SEMITONES = 12
GLIDE_OCTAVES = 0.25  # rising above the hero, falling below

# Each mover of a kind a few semitones above the one before it.
ORDINAL_SEMITONES = (0, 3, 7, 10, 14, 17)

# voice: (wave, base Hz, seconds, attack seconds, sweep octaves, level). The envelope rises
# linearly over the attack and falls by e^-4 over the length, in amplitude. A "timbre" is a
# mover's, below; "noise" is a random value held for one cycle of the pitch.
VOICES = {
    "googa": ("timbre", 392, 0.09, 0.005, 0, 0.30),
    "walker": ("timbre", 196, 0.14, 0.01, 0, 0.55),
    "wall": ("timbre", 900, 0.08, 0.004, 0, 0.45),
    "step": ("noise", 3000, 0.025, 0.001, 0, 0.35),
    "gem": ("sine", 1568, 0.18, 0.002, 0, 0.50),
    "door": ("sine", 440, 0.35, 0.01, 1, 0.55),
    "death": ("square", 330, 0.6, 0.005, -2, 0.40),
    "finished": ("sine", 523, 0.6, 0.005, 0, 0.55),  # four notes up: 0, 4, 7, 12 semitones
    "blocked": ("triangle", 147, 0.04, 0.002, -0.5, 0.45),
    # A mover will reach the hero's cell or a cell next to it within two of its ticks: two
    # quick notes (0 and 4 semitones), at the mover's own ordinal pitch, placed (pan, gain and
    # pitch by row, as a mover's cue) on the cell it will reach. Once for each arrival.
    "approach": ("sine", 1319, 0.07, 0.002, 0, 0.40),
}

# (kind, ordinal): (amplitudes of harmonics 1 to 8, noise, ringed, RMS before the level). With
# noise and not ringed the noise is added to the harmonics; ringed, the harmonics carry it (a
# band of noise round them). Every mover of a kind has the same RMS.
_SQUARE_RMS, _TRIANGLE_RMS, _NOISE_RMS = 0.6, 1 / math.sqrt(3), 1 / math.sqrt(3)
TIMBRES = {
    ("googa", 0): ((1, 0, 1 / 3, 0, 1 / 5, 0, 1 / 7, 0), 0, False, _SQUARE_RMS),  # hollow
    ("googa", 1): ((1, 0.7, 0.1, 0.5, 0.05, 0.35, 0, 0.25), 0, False, _SQUARE_RMS),  # buzzing
    ("googa", 2): ((0.25, 1, 0.7, 0, 0, 0, 0, 0), 0, False, _SQUARE_RMS),  # nasal
    ("googa", 3): ((1, 0, 0, 0.8, 0.6, 0, 0, 0), 0, False, _SQUARE_RMS),  # bell-like
    ("googa", 4): ((0.5, 0, 1, 0, 0, 0.6, 0, 0), 0, False, _SQUARE_RMS),  # reedy
    ("googa", 5): ((1, 0.9, 0, 0, 0, 0, 0, 0), 0, False, _SQUARE_RMS),  # round
    ("walker", 0): ((1, 0, 1 / 9, 0, 1 / 25, 0, 1 / 49, 0), 0, False, _TRIANGLE_RMS),
    ("wall", 0): ((0,) * 8, 1, False, _NOISE_RMS),  # a low rush of noise
    ("wall", 1): ((0, 0, 1, 0, 0, 0, 0, 0), 1, True, _NOISE_RMS),  # a hiss round 3x the pitch
}


def pitch_of(kind, ordinal, rows_below):
    """The frequency a mover's cue starts at, `rows_below` rows below the hero."""
    semitones = max(-MOST_SEMITONES, min(MOST_SEMITONES, -SEMITONES_A_ROW * rows_below))
    base = VOICES[kind][1]
    return base * 2 ** ((ORDINAL_SEMITONES[ordinal % len(ORDINAL_SEMITONES)] + semitones) / 12)


def glide_of(rows_below):
    """Octaves the pitch moves over the cue."""
    if abs(rows_below) < 0.5:
        return 0.0
    return GLIDE_OCTAVES if rows_below < 0 else -GLIDE_OCTAVES


def signature(kind, ordinal):
    """A mover's harmonics as shares of their power (summing to 1), and whether it is noise:
    what tells it from another mover at the same pitch."""
    harmonics, noise, ringed, _ = TIMBRES[(kind, ordinal)]
    power = [a * a for a in harmonics]
    total = sum(power)
    shares = tuple(p / total for p in power) if total else tuple(power)
    return shares, noise > 0


def loudness(kind):
    """The RMS of a mover's cue on the hero's cell before its envelope, as full scale is 1."""
    return TIMBRES[(kind, 0)][3] * VOICES[kind][5]
