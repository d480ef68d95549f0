#!/usr/bin/env python3
"""Wins the whole game in real X windows: from the title window through Levels 1, 2 and 3 back
to the title window, and out through Exit.

The route is the solver's, at most one key between two ticks, as a player could type it. It is
played into zorvik-testhost, the game's real windows on a clock that this script steps: for each
event at virtual time t the clock is moved to t, the click or keystroke goes in as real X input,
and the script waits until the game has taken it in before it goes on. So real-time delays
cannot change the run, and after every event the game's state must equal the replay's.
Whenever the set of windows on screen changes, the screen must show it: each window that came
up with its look (a level's green board and the yellow hero on its starting cell, the title's
background), each window that went, gone.

Run it inside an X server without a window manager (xvfb-run does that); it starts openbox
itself. With --shots DIR the screenshots of each change are kept there.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

from zorvik_e2e.designs import CMD_EXIT, TITLE
from zorvik_e2e.failure import Failure
from zorvik_e2e.route import first_difference, read_log, replay_states, solve
from zorvik_e2e.stepped_host import SteppedHost
from zorvik_e2e.stepped_play import check_screen, send, shown_windows
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_windows import Window, click, visible_windows, wait_active

LEVEL_WINDOWS = ("Form1", "Form2", "Form7")


def play(host, events, states, shots):
    windows = {}
    shown = shown_windows(host.state())
    check_screen(shown, set(), windows, shots, "0-start")
    for number, (event, expected) in enumerate(zip(events, states), start=1):
        host.step(event.time)
        if event.kind != "wait":
            if event.window not in windows:
                raise Failure(f"'{event.line}': {event.window} is not on screen")
            send(event, windows[event.window])
            host.expect_delivery(event.line)
        actual = host.state()
        difference = first_difference(expected, actual)
        if difference:
            raise Failure(f"after '{event.line}' the game differs from its replay: {difference}")
        now_shown = shown_windows(actual)
        if now_shown != shown:
            check_screen(now_shown, shown, windows, shots, f"{number}-{event.time}ms")
            shown = now_shown

    final = states[-1]
    if shown != {"Form3"} or any(final["windows"][w]["state"] != "closed" for w in LEVEL_WINDOWS):
        raise Failure(f"the route does not end on the title window alone: {sorted(shown)}")
    if visible_windows("Level [0-9]"):
        raise Failure("a level window is still on screen at the end")

    exit_click = f"{events[-1].time} click Form3 cmdExit"
    wait_active(windows["Form3"], "title")
    click(Window(windows["Form3"].wid), TITLE, CMD_EXIT)
    host.expect_delivery(exit_click)
    status = host.wait_exit()
    if status != 0:
        raise Failure(f"the host ended with status {status} after Exit")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("host", help="zorvik-testhost")
    parser.add_argument("solver", help="zorvik-solve")
    parser.add_argument("replayer", help="zorvik-replay")
    parser.add_argument("--difficulty", default="easy")
    parser.add_argument("--shots", help="keep the screenshots and the route in this directory")
    args = parser.parse_args()
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as scratch:
        folder = args.shots or scratch
        os.makedirs(folder, exist_ok=True)
        log = os.path.join(folder, f"{args.difficulty}.log")
        wm = start_window_manager()
        host = None
        try:
            solve(args.solver, args.difficulty, log)
            events = read_log(log)
            states = replay_states(args.replayer, log)
            host = SteppedHost(args.host)
            play(host, events, states, args.shots)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            if host:
                host.stop()
            stop_window_manager(wm)
    print(f"whole game on {args.difficulty} passed: {len(events)} events in "
          f"{time.monotonic() - started:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
