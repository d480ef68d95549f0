"""Hearing the game as a player does: the recording of the sound server's monitor, taken in as
it comes, cut into short blocks, with the onsets of its sounds and their balance between the
speakers; and what the game's cues should sound like where the plan says the movers are.

The sound of a cue is known as a player who knows the game knows it: its voice's loudness and
length, its pan from where it is beside the hero and its gain from how far it is.
"""

import math
from array import array

from zorvik_e2e import voices
from zorvik_e2e.sound_server import FRAME_BYTES, RATE

BLOCK_FRAMES = RATE // 200  # 5 ms
BLOCK_S = BLOCK_FRAMES / RATE
AUDIBLE = 120  # RMS of 16-bit samples: well above silence, below the furthest Googa
QUIET_S = 0.03  # a sound after this long below half of AUDIBLE is a new one
RISE = 2.0  # an onset is this much louder than the quieter of the two blocks before it
REFRACTORY_S = 0.035  # one onset per cue: the next cue of the game comes at least 50 ms later
BALANCE_S = 0.03  # the part of a cue whose balance is measured: the movers all sound then

# Each mover's voice's loudness and length in seconds, as the game's mixer makes it: every
# timbre of a kind has its kind's RMS, times the voice's level.
VOICES = {kind: (voices.loudness(kind), voices.VOICES[kind][2])
          for kind in ("googa", "walker", "wall")}
# The warning that a mover is coming: a sine wave's RMS times its level.
VOICES["approach"] = (voices.VOICES["approach"][5] / math.sqrt(2), voices.VOICES["approach"][2])


class Ear:
    """Blocks of 5 ms of a Recording, each with its heard time and the RMS of either speaker,
    and the onsets found in them; poll() takes in what has arrived since the last call."""

    def __init__(self, recording):
        self.recording = recording
        self.done_bytes = 0
        self.times = []
        self.left = []
        self.right = []
        self.onsets = []  # heard times, in order

    def poll(self):
        """Takes in the blocks that have arrived; returns the onsets found in them."""
        stamps = self.recording.stamps
        if not stamps:
            return []
        end, arrived = stamps[-1]
        block_bytes = BLOCK_FRAMES * FRAME_BYTES
        whole = (end - self.done_bytes) // block_bytes * block_bytes
        if whole <= 0:
            return []
        samples = array("h", bytes(self.recording.data[self.done_bytes:self.done_bytes + whole]))
        found = []
        for start in range(0, len(samples), 2 * BLOCK_FRAMES):
            part = samples[start:start + 2 * BLOCK_FRAMES]
            left, right = part[0::2], part[1::2]
            block_end = self.done_bytes + (start + 2 * BLOCK_FRAMES) * 2
            self.times.append(arrived - (end - block_end) / FRAME_BYTES / RATE - BLOCK_S)
            self.left.append(math.sqrt(sum(map(int.__mul__, left, left)) / BLOCK_FRAMES))
            self.right.append(math.sqrt(sum(map(int.__mul__, right, right)) / BLOCK_FRAMES))
            if self._onset(len(self.times) - 1):
                found.append(self.times[-1])
                self.onsets.append(self.times[-1])
        self.done_bytes += whole
        return found

    def _level(self, i):
        return math.sqrt((self.left[i] ** 2 + self.right[i] ** 2) / 2)

    def _onset(self, i):
        if i < 2 or self._level(i) < AUDIBLE:
            return False
        if self.onsets and self.times[i] - self.onsets[-1] < REFRACTORY_S:
            return False
        # After a quiet while, any sound is new. Within a sound, the louder of the two blocks
        # before counts: a stream that runs short leaves silent blocks inside a cue, which
        # are no new sound.
        quiet = round(QUIET_S / BLOCK_S)
        if i >= quiet and all(self._level(j) < AUDIBLE / 2 for j in range(i - quiet, i)):
            return True
        before = max(self._level(i - 1), self._level(i - 2))
        return self._level(i) > RISE * before + AUDIBLE / 2

    def sounding(self, moment):
        """Whether a sound was still heard just before `moment`: a quieter cue that begins in
        another's tail may bring no rise that tells it apart, and so may be missed."""
        i = self._index(moment)
        return bool(i) and self._level(i - 1) >= AUDIBLE / 2

    def balance(self, onset, seconds=BALANCE_S):
        """(right - left) / (right + left) of the RMS over `seconds` from an onset; None until
        that much has been heard."""
        heard = self.energies(onset, seconds)
        if heard is None:
            return None
        left, right = math.sqrt(heard[0]), math.sqrt(heard[1])
        return (right - left) / (right + left) if right + left else 0.0

    def energies(self, onset, seconds=BALANCE_S):
        """The energy in the left and the right speaker over `seconds` from an onset; None
        until that much has been heard."""
        first = self._index(onset)
        count = max(1, round(seconds / BLOCK_S))
        if first is None or first + count > len(self.times):
            return None
        return (sum(v * v for v in self.left[first:first + count]),
                sum(v * v for v in self.right[first:first + count]))

    def _index(self, moment):
        lo, hi = 0, len(self.times)
        while lo < hi:
            mid = (lo + hi) // 2
            if self.times[mid] < moment - BLOCK_S / 2:
                lo = mid + 1
            else:
                hi = mid
        return lo if lo < len(self.times) else None


def pan_of(dx):
    """Where the game puts a sound dx cells right of the hero: -1 all left, 1 all right."""
    return dx / (abs(dx) + 1.5)


def gain_of(dx, dy):
    return 1 / (1 + math.hypot(dx, dy) / 2)


def voice_energy(voice, dx, dy, seconds=BALANCE_S):
    """The energy a voice's cue dx cells right and dy down of the hero sends to the left and the
    right speaker over its first `seconds`: its loudness, its decay over that time, its gain,
    split between the speakers at equal power."""
    loudness, length = VOICES[voice]
    decay = 8 * seconds / length  # the envelope falls by e^-4 over the length, in amplitude
    energy = (loudness * gain_of(dx, dy)) ** 2 * (1 - math.exp(-decay)) / decay
    angle = (pan_of(dx) + 1) * math.pi / 4
    return energy * math.cos(angle) ** 2, energy * math.sin(angle) ** 2
