#!/usr/bin/env python3
"""Every level won by ear on "easy": a player no better than a human, that hears only the game's
sound, recorded from a sound server of the test's own (PulseAudio or PipeWire, a null sink, its
monitor recorded), types its keys into the real windows of zorvik --sound at a slowed speed, and
never reads the game's state. See zorvik_e2e/listener.py for what it hears, what it knows and
how it decides each step.

It plays each level in a game of its own, the level opened from the select window, and must win
it: the level's exit opens the next window (Level 3's the title window, with no level left on
screen). The player is no better than a human, and a human loses now and then: its sweep
(bench/listener/sweep.py) loses a game in twenty or so on a level (figures in BENCHMARKS.md).
So that the test does not flake, a lost level is played again, in a new game with the next seed, up to
GAMES_A_LEVEL games; every game is reported, and the test fails when a level is lost that many
times. On the way it must have found the movers' phases from the first sounds, and heard the
ticks with their balance between the speakers where it put the movers.

Its keys' timing errors come from --seed (and the seeds after it for a level played again),
printed, so that a run's keys can be repeated; what it hears still moves with the machine's
timing. Skipped (status 77) where the sound server cannot start. Run it inside xvfb-run; it
starts openbox itself.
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
GAMES_A_LEVEL = 3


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
                for game in range(GAMES_A_LEVEL):
                    started = time.monotonic()
                    try:
                        result = one_game(zorvik, models, args.speed, args.seed + game,
                                          os.path.join(scratch, f"level{number}-{game}"),
                                          (number,))
                    except Unavailable as why:
                        print(f"SKIPPED: {why}")
                        return 77
                    report(result, time.monotonic() - started)
                    found = problems_of(number, result)
                    if not found:
                        break
                    print(f"Level {number}, game {game + 1} of at most {GAMES_A_LEVEL}: "
                          + "; ".join(found))
                problems += found
    finally:
        stop_window_manager(wm)
    return verdict(problems, "listening player")


if __name__ == "__main__":
    sys.exit(main())
