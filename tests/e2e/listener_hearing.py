#!/usr/bin/env python3
"""What the listening player expects a tick to sound like, checked on small made-up tracks: the
approach sound the game plays when a mover is coming to the hero (told once for each arrival,
from the first move that has it among its next two), and where that sound pulls the tick's
balance; and that the movers' phases are found by ear when a quiet mover's ticks fall in a loud
one's tail, as at full speed. No window and no sound server: it runs anywhere."""

import math
import sys
import unittest
from array import array

from zorvik_e2e.level_model import CELL, SLOT_MS, Group, LevelModel
from zorvik_e2e.listener import Level, balance_of, group_energy, warned
from zorvik_e2e.listening import VOICES, Ear, gain_of, pan_of
from zorvik_e2e.sound_server import FRAME_BYTES, RATE

HERO = (5, 2)


def walker(every, count=12):
    """One mover stepping right along the hero's row from column 0, a cell each `every` slots,
    and jumping back to column 0 at the end of its round."""
    columns = [k // every for k in range(count * every)]
    cells = [((column * CELL, HERO[1] * CELL),) for column in columns]
    moves = [k % every == 0 for k in range(count * every)]
    return Group([("imgGooga", "googa")], count * every, cells, moves)


class Warnings(unittest.TestCase):
    def test_each_arrival_is_told_once_ahead_of_it(self):
        # Column 4, 5 and 6 are next to the hero or on its cell.
        cases = [
            ("a move a slot", walker(1),
             {2: [(4, 2)], 4: [(5, 2)], 5: [(6, 2)]}),
            ("a move every third slot", walker(3),
             {6: [(4, 2)], 12: [(5, 2)], 15: [(6, 2)]}),
        ]
        for name, group, told in cases:
            with self.subTest(name):
                heard = {slot: [(x // CELL, y // CELL) for x, y in warned(group, slot, 0, HERO)]
                         for slot in range(group.period)}
                self.assertEqual({s: w for s, w in heard.items() if w}, told)

    def test_no_warning_between_moves_nor_far_from_the_hero(self):
        group = walker(3)
        self.assertEqual(warned(group, 7, 0, HERO), ())  # it does not move at slot 7
        self.assertEqual(
            [s for s in range(group.period) if warned(group, s, 0, (5, 9))], [])

    def test_a_warning_pulls_the_balance_to_its_side(self):
        group = walker(1)
        cells = group.at(5, 0)  # on column 5, coming to column 6 next
        plain = balance_of(*group_energy(group, cells, HERO))
        with_warning = balance_of(*group_energy(group, cells, HERO, warned(group, 5, 0, HERO)))
        self.assertAlmostEqual(plain, 0.0)
        self.assertGreater(with_warning, 0.1)


def pacer(every, row, count=12):
    """One Googa stepping right along `row` from column 0, a cell each `every` slots."""
    group = walker(every, count)
    group.cells = [((x, row * CELL),) for ((x, _),) in group.cells]
    return group


LEAD_S = 0.1


class Recorded:
    """A whole recording at once, as Ear reads a sound server's: bytes and when they came."""

    def __init__(self, samples):
        self.data = bytearray(samples.tobytes())
        self.stamps = [(len(self.data), len(self.data) / FRAME_BYTES / RATE)]


def recording_of(groups, phases, hero, slots, speed):
    """The cues of `groups` at `phases` over `slots`, after a moment of silence, as the game's
    mixer sounds a Googa: its loudness, decay and length, its pan and gain from where it stands
    beside the hero."""
    loudness, length = VOICES["googa"]
    frames = int((LEAD_S + slots * SLOT_MS / 1000 / speed + length) * RATE)
    left, right = [0.0] * frames, [0.0] * frames
    for slot in range(slots):
        start = int((LEAD_S + slot * SLOT_MS / 1000 / speed) * RATE)
        for group, phase in zip(groups, phases):
            if not group.moves_at(slot, phase):
                continue
            ((x, y),) = group.at(slot, phase)
            dx, dy = x / CELL - hero[0], y / CELL - hero[1]
            peak = 32767 * loudness * gain_of(dx, dy) * math.sqrt(2)
            angle = (pan_of(dx) + 1) * math.pi / 4
            for k in range(int(length * RATE)):
                t = k / RATE
                wave = peak * math.exp(-4 * t / length) * math.sin(2 * math.pi * 392 * t)
                left[start + k] += wave * math.cos(angle)
                right[start + k] += wave * math.sin(angle)
    return Recorded(array("h", (round(v) for pair in zip(left, right) for v in pair)))


class Tails(unittest.TestCase):
    # At full speed a slot is 50 ms: a far Googa stepping every third slot often sounds a slot
    # after a near one stepping every fifth, while the near one's cue still rings.
    SPEED = 1.0
    HERO = (5, 4)
    GROUPS = (pacer(5, 2), pacer(3, 30))
    PHASES = (0, 0)

    def heard(self):
        ear = Ear(recording_of(self.GROUPS, self.PHASES, self.HERO, 60, self.SPEED))
        return ear, ear.poll()

    def test_a_quiet_cue_in_a_loud_ones_tail_is_not_told_apart(self):
        ear, onsets = self.heard()
        slot_s = SLOT_MS / 1000 / self.SPEED
        slots = {round((o - onsets[0]) / slot_s) for o in onsets}
        far_only = {s for s in range(60) if s % 3 == 0 and s % 5}
        masked = {s for s in far_only if s % 5 == 1}  # a slot after the near one's
        self.assertEqual(far_only & slots, far_only - masked)
        for s in masked:
            self.assertTrue(ear.sounding(onsets[0] + s * slot_s), s)
        self.assertFalse(ear.sounding(onsets[0] + 4 * slot_s))  # after a far cue: quiet

    def test_the_phases_are_found_through_the_missed_ticks(self):
        model = LevelModel(number=2, barriers=set(), gems=set(), door=(0, 0), hero=self.HERO,
                           groups=list(self.GROUPS), walls={}, exit_group=0, gems_at="key",
                           gems_for_door="all")
        ear, onsets = self.heard()
        level = Level(model, ear, self.SPEED, opened=-10.0)
        for onset in onsets:
            level.take(onset)
        self.assertEqual(level.phases, self.PHASES)


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
