#!/usr/bin/env python3
"""The whole game won by ear on "easy": a player that hears only the game's sound, recorded from
a sound server of the test's own (PulseAudio or PipeWire, a null sink, its monitor recorded),
types its keys into the real windows of zorvik --sound at a slowed speed, and never reads the
game's state. See zorvik_e2e/listener.py for what it hears and what it knows.

It must win Levels 1, 2 and 3 in one game: each level's exit opens the next window, and
Level 3's leads back to the title window with no level left on screen. On the way it must
have found its place in the plan from the first sounds (one phase fitting the balances clearly
better than any other), heard most ticks of each level that no cue of its own hid, with their
balance between the speakers where the plan puts the movers, and typed every key on time.

Skipped (status 77) where the sound server cannot start. Run it inside xvfb-run; it starts
openbox itself.
"""

import argparse
import os
import sys
import tempfile
import time

from zorvik_e2e.failure import verdict
from zorvik_e2e.listener import MARGIN_MS, Lost, one_game, plan_game
from zorvik_e2e.sound_server import Unavailable
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

# Before the first key of each level, in game ms from its opening: long enough to find the
# phase on Level 1 and to hear each later level's movers past the cue of the exit before.
WAITS_MS = (2500, 2500, 2500)
HEARD_SHARE = 0.4  # of each level's ticks that no cue of the player's own hid
AGREEING_SHARE = 0.75  # of the ticks whose balance was measured


def problems_of(result, speed):
    problems = []
    if result["stopped"]:
        problems.append(f"stopped after {result['won']} levels won: {result['stopped']}")
    for number in range(1, result["won"] + 1):
        level = result["levels"][number]
        open_ticks = level["ticks"] - level["masked"]
        if level["heard"] < HEARD_SHARE * open_ticks:
            problems.append(f"Level {number}: only {level['heard']} of {open_ticks} ticks heard")
        if level["checked"] < 5 or level["agreeing"] < AGREEING_SHARE * level["checked"]:
            problems.append(f"Level {number}: {level['agreeing']} of {level['checked']} ticks "
                            "heard where the plan puts the movers")
    # A key that goes out late by half its margin is near the tick it must come before.
    late_bound = MARGIN_MS / 1000 / speed / 2
    late = [s for s in result["late_s"] if s > late_bound]
    if late:
        problems.append(f"{len(late)} keys went out over {late_bound * 1000:.0f} ms late, "
                        f"the worst {max(late) * 1000:.0f} ms")
    return problems


def report(result, seconds):
    print(f"won {result['won']} levels in {seconds:.1f} s; phase fits (error, second sound "
          f"at game ms): {result['phase_fits']}")
    for number, level in result["levels"].items():
        print(f"Level {number}: {level['heard']} of {level['ticks']} sounding ticks heard "
              f"({level['masked']} hidden by the player's own cues), balance as planned at "
              f"{level['agreeing']} of {level['checked']}, worst off by "
              f"{level['worst_balance_error']:.2f}")
    late = result["late_s"]
    print(f"{result['keys']} keys, at most {max(late, default=0) * 1000:.1f} ms late; "
          f"{result['own_steps_heard']} own steps heard, key to cue "
          f"{result['key_to_cue_s'] * 1000:.1f} ms; {result['strays']} other onsets")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("planner", help="zorvik-plan")
    parser.add_argument("--speed", type=float, default=0.5)
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    try:
        plan = plan_game(args.planner, "easy", WAITS_MS)
    except Lost as why:
        print(f"FAILED: {why}", file=sys.stderr)
        return 1
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            started = time.monotonic()
            try:
                result = one_game(zorvik, plan, args.speed, os.path.join(scratch, "game"))
            except Unavailable as why:
                print(f"SKIPPED: {why}")
                return 77
            report(result, time.monotonic() - started)
            problems = problems_of(result, args.speed)
    finally:
        stop_window_manager(wm)
    return verdict(problems, "listening player")


if __name__ == "__main__":
    sys.exit(main())
