#!/usr/bin/env python3
"""A game stopped for seconds and continued goes on with one tick, not a burst of catch-up
ticks: a stall must not move the Googas all at once across the board.

On Level 1 at "insane" both patrol timers tick every 50 ms, and each tick moves imgGooga2 one
cell along its loop of 24 cells and imgGooga one cell along its loop of 14. The game is watched
from outside only, on screenshots: both timers start together when the level opens and tick
together, so in every frame both Googas have made the same number of ticks T since the level
opened; imgGooga2's cell gives T mod 24 and imgGooga's T mod 14, which together give T mod 168
(their least common multiple). The difference between two frames is then the number of ticks
between them. The process is stopped with SIGSTOP for 3 s: a game that ran every missed tick
on continuing would show 60 or more ticks right after SIGCONT; one that skips the missed periods
shows one tick, plus those of the time the screenshot took.

Run it inside xvfb-run; it starts openbox itself.
"""

import argparse
import collections
import os
import signal
import sys
import tempfile
import time

from zorvik_e2e.designs import LEVEL1
from zorvik_e2e.failure import Failure
from zorvik_e2e.real_game import private_runtime_dir, start_game, stop_game
from zorvik_e2e.waiting import wait_until
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_windows import Screen

STALL = 3.0  # seconds the process is stopped
TICK = 0.050  # "insane" on Level 1
MISSED_TICKS = int(STALL / TICK)
GOOGA_FILL = (64, 64, 64)  # the window-frame colour the Googas are filled with

# Waypoints 1 to N as (Left, Top); after waypoint N the track starts again at waypoint 1.
# After T ticks from a fresh run a Googa stands on waypoint T mod N (0 meaning waypoint N).
GOOGA2_TRACK = [
    (4500, 1000), (4000, 1000), (3500, 1000), (3000, 1000), (3000, 1500), (3000, 2000),
    (3000, 2500), (3500, 2500), (3500, 3000), (3500, 3500), (4000, 3500), (4000, 4000),
    (4500, 4000), (4500, 4500), (5000, 4500), (5500, 4500), (5500, 4000), (5500, 3500),
    (5000, 3500), (5000, 3000), (5000, 2500), (5000, 2000), (5000, 1500), (5000, 1000),
]
GOOGA_TRACK = [
    (500, 4000), (500, 3500), (500, 3000), (500, 2500), (500, 2000), (1000, 2000), (1500, 2000),
    (1500, 2500), (1500, 3000), (1500, 3500), (1500, 4000), (1500, 4500), (1000, 4500),
    (500, 4500),
]
CYCLE = 168  # least common multiple of 24 and 14


def track_phase(screen, level, track):
    """T mod len(track) from the one cell of the track where a Googa is drawn, or None."""
    occupied = [n for n, (left, top) in enumerate(track, start=1)
                if screen.pixel(level.point(LEVEL1, left + 250, top + 250)) == GOOGA_FILL]
    return occupied[0] % len(track) if len(occupied) == 1 else None


Frame = collections.namedtuple("Frame", "ticks started finished")


def ticks_shown(level):
    """Takes screenshots until one shows both Googas on their tracks in step; returns T mod
    CYCLE with when that screenshot was begun and finished. A screenshot taken while a repaint
    is half flushed may show one Googa moved and not the other; the next one will not."""
    def frame():
        started = time.monotonic()
        screen = Screen(None, "stall")
        finished = time.monotonic()
        phase2 = track_phase(screen, level, GOOGA2_TRACK)
        phase1 = track_phase(screen, level, GOOGA_TRACK)
        if phase2 is None or phase1 is None:
            return None
        matches = [t for t in range(CYCLE)
                   if t % len(GOOGA2_TRACK) == phase2 and t % len(GOOGA_TRACK) == phase1]
        return Frame(matches[0], started, finished) if matches else None
    return wait_until("a screenshot with both Googas on their tracks in step", frame, timeout=2.0)


def ticks_between(earlier, later):
    return (later.ticks - earlier.ticks) % CYCLE


def most_ticks_in(seconds):
    """The most ticks a 50 ms timer can make in `seconds`, with one for a frame that was
    computed but not yet on screen when the earlier screenshot was taken."""
    return int(seconds / TICK) + 2


def check_running(earlier, later, when):
    """Frames a moment apart differ by at least one tick and by no more than the time between
    the start of the first screenshot and the end of the second allows."""
    ticks = ticks_between(earlier, later)
    seconds = later.finished - earlier.started
    if not 1 <= ticks <= most_ticks_in(seconds):
        raise Failure(f"{ticks} ticks in {seconds:.2f} s {when}")


def check_stall(game, level):
    before = ticks_shown(level)
    time.sleep(0.5)
    check_running(before, ticks_shown(level), "before the stall")

    os.kill(game.pid, signal.SIGSTOP)
    stopped_at = time.monotonic()
    time.sleep(0.2)  # a repaint under way reaches the screen
    frozen = ticks_shown(level)
    time.sleep(max(0.0, STALL - (time.monotonic() - stopped_at)))

    continued_at = time.monotonic()
    os.kill(game.pid, signal.SIGCONT)
    resumed = ticks_shown(level)
    latency = resumed.finished - continued_at
    if latency >= STALL - 0.5:
        raise Failure(f"the screenshot after SIGCONT took {latency:.2f} s: too slow to tell "
                      f"one tick from {MISSED_TICKS}")
    after_stall = ticks_between(frozen, resumed)
    print(f"{after_stall} ticks within {latency:.2f} s of SIGCONT after a {STALL:.0f} s stop "
          f"({MISSED_TICKS} periods missed)")
    if after_stall > most_ticks_in(latency):
        raise Failure(f"{after_stall} ticks right after the stall: the missed periods were "
                      "caught up in a burst")

    time.sleep(0.5)
    check_running(resumed, ticks_shown(level), "after the stall")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    args = parser.parse_args()
    wm = start_window_manager()
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
        game = start_game(args.zorvik, None, env)
        try:
            check_stall(game, open_level1("insane"))
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            if game.poll() is None:
                os.kill(game.pid, signal.SIGCONT)
            stop_game(game)
            stop_window_manager(wm)
    print("stall passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
