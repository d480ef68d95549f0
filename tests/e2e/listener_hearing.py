#!/usr/bin/env python3
"""What the listening player expects a tick to sound like, checked on small made-up tracks: the
approach sound the game plays when a mover is coming to the hero (told once for each arrival,
from the first move that has it among its next two), and where that sound pulls the tick's
balance. No window and no sound server: it runs anywhere."""

import sys
import unittest

from zorvik_e2e.level_model import CELL, Group
from zorvik_e2e.listener import balance_of, group_energy, warned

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


if __name__ == "__main__":
    sys.exit(0 if unittest.main(exit=False).result.wasSuccessful() else 1)
