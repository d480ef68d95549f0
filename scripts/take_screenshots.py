#!/usr/bin/env python3
"""Plays the solver's whole game on "easy" into the game's real windows (zorvik-testhost, on a
clock this script steps) and keeps a picture of each window a player should see before
installing: the title, the select window once a difficulty is chosen, and each level halfway
through its keys, with a gem taken and every Googa in sight. Each picture is the window's client area,
taken from the X server once the window has painted.

Run it inside an X server without a window manager (scripts/screenshots does that, with the
real-window tests' helpers, zorvik_e2e, on PYTHONPATH); it starts openbox itself.
"""

import os
import subprocess
import sys
import tempfile
import time

from zorvik_e2e.failure import Failure
from zorvik_e2e.route import read_log, replay_states, solve
from zorvik_e2e.stepped_host import SteppedHost
from zorvik_e2e.stepped_play import check_screen, send, shown_windows
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_input import run

LEVELS = {"Form1": "level1", "Form2": "level2", "Form7": "level3"}
# Nothing moves on the manual clock: this only lets the window finish painting.
PAINT_SECONDS = 0.5


def in_full_play(window):
    """A gem taken, and every Googa in sight on a cell of its own, clear of the hero."""
    pieces = window["pieces"]
    movers = [p for name, p in pieces.items() if name.startswith(("imgGooga", "imgZor"))]
    cells = {(p["left"], p["top"]) for p in movers}
    gem_taken = any(not p["visible"] for name, p in pieces.items() if name.startswith("imgGem"))
    return gem_taken and all(p["visible"] for p in movers) and len(cells) == len(movers)


def shot_moments(events, states):
    """Event number (0: before the first) -> (window, picture name). states[n] is the game
    after event n + 1."""
    moments = {0: ("Form3", "title")}
    for number, event in enumerate(events, start=1):
        if event.kind == "click" and event.window == "Form4" and event.detail == "cmdEasy":
            moments[number] = ("Form4", "select")
    for form, name in LEVELS.items():
        keys = [n for n, e in enumerate(events, start=1) if e.kind == "key" and e.window == form]
        chosen = [n for n in keys[len(keys) // 3:] if in_full_play(states[n - 1]["windows"][form])]
        if not chosen:
            raise Failure(f"the route never shows {form} in full play")
        moments[chosen[0]] = (form, name)
    return moments


def keep(window, path):
    time.sleep(PAINT_SECONDS)
    run("import", "-window", "root", "-crop",
        f"{window.width}x{window.height}+{window.x}+{window.y}", "+repage", "-strip", path)
    print(f"{path}: {window.width}x{window.height}")


def play(host, events, moments, folder):
    windows = {}
    shown = shown_windows(host.state())
    check_screen(shown, set(), windows, None, "start")
    for number, event in enumerate(events, start=1):
        if number - 1 in moments:
            form, name = moments[number - 1]
            keep(windows[form], os.path.join(folder, f"{name}.png"))
        host.step(event.time)
        if event.kind != "wait":
            send(event, windows[event.window])
            host.expect_delivery(event.line)
        now_shown = shown_windows(host.state())
        if now_shown != shown:
            check_screen(now_shown, shown, windows, None, str(number))
            shown = now_shown


def main():
    host_path, solver, replayer, folder = sys.argv[1:5]
    os.makedirs(folder, exist_ok=True)
    wm = start_window_manager()
    host = None
    try:
        with tempfile.TemporaryDirectory() as scratch:
            log = os.path.join(scratch, "easy.log")
            solve(solver, "easy", log)
            events = read_log(log)
            moments = shot_moments(events, replay_states(replayer, log))
            host = SteppedHost(host_path)
            play(host, events, moments, folder)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        if host:
            host.stop()
        stop_window_manager(wm)
    return 0


if __name__ == "__main__":
    sys.exit(main())
