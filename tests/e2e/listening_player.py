#!/usr/bin/env python3
"""Every level won by ear on "easy": a player no better than a human, that hears only the game's
sound, recorded from a sound server of the test's own (PulseAudio or PipeWire, a null sink, its
monitor recorded), types its keys into the real windows of zorvik --sound at a slowed speed, and
never reads the game's state. See zorvik_e2e/listener.py for what it hears, what it knows and
how it decides each step.

It plays one game for each level, the level opened from the select window, and must win it:
the level's exit opens the next window (Level 3's the title window, with no level left on
screen). On the way it must have found the movers' phases from the first sounds, and heard the
ticks with their balance between the speakers where it put the movers.

Its keys' timing errors come from --seed, printed, so that a run can be repeated. Skipped
(status 77) where the sound server cannot start. Run it inside xvfb-run; it starts openbox
itself.
"""

import argparse
import os
import sys
import tempfile
import time

from zorvik_e2e.failure import verdict
from zorvik_e2e.listener import load_levels, one_game
from zorvik_e2e.sound_server import Unavailable
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

AGREEING_SHARE = 0.75  # of the ticks whose balance was measured


def problems_of(number, result):
    problems = []
    if result["stopped"]:
        problems.append(f"Level {number} not won: {result['stopped']}")
    elif result["won"] != number:
        problems.append(f"Level {number} not won, and nothing said why")
    for level in result["levels"].values():
        if level["checked"] < 5 or level["agreeing"] < AGREEING_SHARE * level["checked"]:
            problems.append(f"Level {number}: {level['agreeing']} of {level['checked']} ticks "
                            "heard where it put the movers")
    return problems


def report(result, seconds):
    print(f"seed {result['seed']}: {'won' if result['won'] else 'lost'} in {seconds:.1f} s; "
          f"{result.get('keys', 0)} keys, {result['clamped_keys']} held back to the reaction "
          f"time, key to cue {result.get('key_to_cue_s')}")
    for number, level in result["levels"].items():
        print(f"Level {number}: phases from {level['phase_onsets']} onsets (fits "
              f"{level['phase_fits']}); {level['heard']} ticks heard, {level['unheard']} "
              f"unheard; balance as expected at {level['agreeing']} of {level['checked']}, "
              f"worst off by {level['worst_balance_error']:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("replayer", help="zorvik-replay, from which it learns the boards")
    parser.add_argument("--speed", type=float, default=0.5)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            models = load_levels(args.replayer, scratch)
            problems = []
            for number in (1, 2, 3):
                started = time.monotonic()
                try:
                    result = one_game(zorvik, models, args.speed, args.seed,
                                      os.path.join(scratch, f"level{number}"), (number,))
                except Unavailable as why:
                    print(f"SKIPPED: {why}")
                    return 77
                report(result, time.monotonic() - started)
                problems += problems_of(number, result)
    finally:
        stop_window_manager(wm)
    return verdict(problems, "listening player")


if __name__ == "__main__":
    sys.exit(main())
