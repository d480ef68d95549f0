#!/usr/bin/env python3
"""How often the listening player (tests/e2e/zorvik_e2e/listener.py) wins by ear, and how fast
the game may run for it: games on "easy" at each speed, fastest first, each game's waits before
the first key of every level spread evenly over one whole cycle of that level's movers, so that
the routes start at every phase of the patrols.

For every speed it prints the wins per level out of the games that reached the level (a game
lost on Level 1 never plays Level 2), and at the end the fastest speed at which each level was
won at least WINS_NEEDED times of the games played. A speed at which every level has its figure
already is not played. Not part of the test command: it takes real time, about a minute a game
at speed 1 and twice that at half speed.

Run it inside an X server without a window manager (xvfb-run -a -s "-screen 0 1280x1024x24"),
with PYTHONPATH holding tests/e2e and ZORVIK_LAYOUT naming zorvik-layout:

    sweep.py ZORVIK ZORVIK_PLAN [--games 20] [--speeds 1,0.75,0.5,0.25] [--first N] [--out FILE]

A game whose sound server cannot start is not played, and said so.
"""

import argparse
import json
import os
import sys
import tempfile
import time

from zorvik_e2e.listener import Lost, one_game, plan_game
from zorvik_e2e.sound_server import Unavailable
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

# One whole cycle of each level's movers on "easy", in game ms: Level 1's Googas have 24 and 14
# waypoints at 250 ms; Level 2's imgGooga4 14 at 150 ms, the pair 14 at 250 ms, imgGooga3 12
# at 250 ms once round; Level 3's squad 10 steps, walls 8 and walker 20, all at 250 ms.
CYCLE_MS = {1: 42000, 2: 21000, 3: 10000}
WINS_NEEDED = 18


def base_waits(speed):
    """The least waits that leave the player time to hear: on Level 1 the phase (six ticks and
    the reaction after them), on the later levels the exit's cue of the level before and a tick
    heard after it."""
    later = 1000 + round(3000 * speed / 50) * 50
    return (2500, later, later)


def waits_of(game, games, speed):
    base = base_waits(speed)
    return tuple(base[i] + round(game * CYCLE_MS[i + 1] / games / 50) * 50 for i in range(3))


def sweep_speed(zorvik, planner, speed, games, first, scratch, log):
    reached = {1: 0, 2: 0, 3: 0}
    won = {1: 0, 2: 0, 3: 0}
    for game in range(first, games):
        waits = waits_of(game, games, speed)
        started = time.monotonic()
        try:
            plan = plan_game(planner, "easy", waits)
        except Lost as why:
            print(f"  speed {speed} game {game + 1}: {why}", flush=True)
            continue
        try:
            result = one_game(zorvik, plan, speed, os.path.join(scratch, f"{speed}-{game}"))
        except Unavailable as why:
            print(f"  speed {speed} game {game + 1}: not played, {why}", flush=True)
            continue
        for level in range(1, 4):
            reached[level] += result["won"] >= level - 1
            won[level] += result["won"] >= level
        print(f"  speed {speed} game {game + 1} waits {waits}: won {result['won']} levels in "
              f"{time.monotonic() - started:.0f} s" +
              (f", stopped: {result['stopped']}" if result["stopped"] else ""), flush=True)
        log.append({"speed": speed, "game": game, "waits": waits, "result": result})
    return reached, won


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("planner", help="zorvik-plan")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--speeds", default="1,0.75,0.5,0.25")
    parser.add_argument("--first", type=int, default=1,
                        help="the first game to play, to go on with a sweep cut short")
    parser.add_argument("--out", help="every game's result as JSON")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    speeds = sorted((float(s) for s in args.speeds.split(",")), reverse=True)
    fastest = {}
    log = []
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            for speed in speeds:
                if len(fastest) == 3:
                    break
                reached, won = sweep_speed(zorvik, args.planner, speed, args.games,
                                           args.first - 1, scratch, log)
                print(f"speed {speed}: " + ", ".join(
                    f"Level {n} won {won[n]} of {reached[n]}" for n in range(1, 4)), flush=True)
                for n in range(1, 4):
                    if n not in fastest and won[n] >= WINS_NEEDED:
                        fastest[n] = speed
    finally:
        stop_window_manager(wm)
        if args.out:
            with open(args.out, "w") as out:
                json.dump(log, out)
    for n in range(1, 4):
        print(f"Level {n}: fastest speed with at least {WINS_NEEDED} of {args.games} won: "
              f"{fastest.get(n, 'none of ' + args.speeds)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
