#!/usr/bin/env python3
"""The keypad under Orca's Laptop layout, as docs/screen-reader.md tells a player who wants to
walk on it: with NumLock on, keypad 2 and 8 walk the hero (onto the gem below the start and
back) and keypad minus and plus change the speed. Orca's Desktop layout, its default, keeps the
whole keypad for itself, which the other screen reader tests leave alone: they use the main
row. Skipped, with the reason, where Orca, the bus or the X server cannot start."""

import os
import sys

from zorvik_e2e.orca_session import (LAPTOP_LAYOUT, game_environment, open_level1_by_ear,
                                     orca_desktop, press, quiet_start, run_test)
from zorvik_e2e.x_input import key

# The keypad's keycodes on the X server's keymap (evdev's): a keysym would let xdotool switch
# NumLock about to reach it.
KEYPAD = {"2": "88", "8": "80", "minus": "82", "plus": "86"}


def play(zorvik):
    with orca_desktop(orca_settings=LAPTOP_LAYOUT) as (log, processes):
        processes.append(quiet_start([zorvik], env=game_environment()))
        log.wait_heard("Start push button.", 0, timeout=20)
        open_level1_by_ear(log)
        key("Num_Lock")
        for name, heard in (("2", "gem, 4 left. wall down, wall left."),
                            ("8", "wall up, wall left, wall right."),
                            ("minus", "Speed 0.75."), ("plus", "Speed 1.")):
            press(log, KEYPAD[name], heard)
            print(f"ok: keypad {name} reaches the game: {heard!r}")


if __name__ == "__main__":
    sys.exit(run_test(os.path.abspath(__file__), [os.path.abspath(sys.argv[1])], play))
