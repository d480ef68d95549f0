#!/usr/bin/env python3
"""How often the listening player (tests/e2e/zorvik_e2e/listener.py) wins by ear, and how fast
the game may run for it: games on "easy" at each speed, fastest first, each with a seed of its
own for the keys' timing errors (the seeds are the game's number, printed), and so each starting
to move at a phase of the patrols of its own.

For every speed it prints the wins per level out of the games that reached the level (a game
lost on Level 1 never plays Level 2), and at the end the fastest speed at which each level was
won at least WINS_NEEDED times of the games played. A speed at which every level has its figure
already is not played. Not part of the test command: it takes real time, about a minute a game
at speed 1 and twice that at half speed.

Run it inside an X server without a window manager (xvfb-run -a -s "-screen 0 1280x1024x24"),
with PYTHONPATH holding tests/e2e and ZORVIK_LAYOUT naming zorvik-layout:

    sweep.py ZORVIK ZORVIK_REPLAY [--games 20] [--speeds 1,0.75,0.5,0.25] [--levels 1,2,3]
             [--first N] [--out FILE]

A game whose sound server cannot start is not played, and said so.
"""

import argparse
import json
import os
import sys
import tempfile
import time

from zorvik_e2e.listener import load_levels, one_game
from zorvik_e2e.sound_server import Unavailable
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

WINS_NEEDED = 18


def sweep_speed(zorvik, models, levels, speed, games, first, scratch, log):
    reached = {n: 0 for n in levels}
    won = {n: 0 for n in levels}
    for game in range(first, games):
        started = time.monotonic()
        try:
            result = one_game(zorvik, models, speed, game + 1,
                              os.path.join(scratch, f"{speed}-{game}"), levels)
        except Unavailable as why:
            print(f"  speed {speed} game {game + 1}: not played, {why}", flush=True)
            continue
        for i, level in enumerate(levels):
            reached[level] += i == 0 or result["won"] >= levels[i - 1]
            won[level] += result["won"] >= level
        print(f"  speed {speed} game {game + 1} (seed {game + 1}): "
              f"won up to Level {result['won']} in "
              f"{time.monotonic() - started:.0f} s" +
              (f", stopped: {result['stopped']}" if result["stopped"] else ""), flush=True)
        log.append({"speed": speed, "game": game, "result": result})
    return reached, won


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("replayer", help="zorvik-replay, from which the player learns the boards")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--speeds", default="1,0.75,0.5,0.25")
    parser.add_argument("--levels", default="1,2,3",
                        help="the levels each game plays, the first opened from the select "
                             "window: 2 alone plays Level 2 and no more")
    parser.add_argument("--first", type=int, default=1,
                        help="the first game to play, to go on with a sweep cut short")
    parser.add_argument("--out", help="every game's result as JSON")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    speeds = sorted((float(s) for s in args.speeds.split(",")), reverse=True)
    levels = tuple(int(n) for n in args.levels.split(","))
    fastest = {}
    log = []
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            models = load_levels(args.replayer, scratch)
            for speed in speeds:
                if len(fastest) == len(levels):
                    break
                reached, won = sweep_speed(zorvik, models, levels, speed, args.games,
                                           args.first - 1, scratch, log)
                print(f"speed {speed}: " + ", ".join(
                    f"Level {n} won {won[n]} of {reached[n]}" for n in levels), flush=True)
                for n in levels:
                    if n not in fastest and won[n] >= WINS_NEEDED:
                        fastest[n] = speed
    finally:
        stop_window_manager(wm)
        if args.out:
            with open(args.out, "w") as out:
                json.dump(log, out)
    # A sweep gone on from a later game counts only the games it played.
    played = f"games {args.first} to {args.games}" if args.first > 1 else f"{args.games} games"
    for n in levels:
        print(f"Level {n}: fastest speed with at least {WINS_NEEDED} won of {played}: "
              f"{fastest.get(n, 'none of ' + args.speeds)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
