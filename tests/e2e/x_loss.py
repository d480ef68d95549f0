#!/usr/bin/env python3
"""A game that loses its X connection ends at once with a plain message and a failure status:
no hang, no abort, no crash, no sanitizer report.

Two ways to lose it, each while the game is on Level 1 at "insane" with its Googas moving and
its window repainting: the X server dies, and the X server drops the game's connection (what
xkill does). Each case has an X server of its own, started here, since the first one kills it;
openbox runs on it as in the other real-window tests.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

from zorvik_e2e.failure import Failure
from zorvik_e2e.real_game import (CRASH_MARKERS, private_runtime_dir, start_game, stop_game,
                                  wait_exit)
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, start_x_server, stop_window_manager

EXIT_WITHIN = 5.0  # seconds from the loss to the end of the game
SERVER_START = 10.0


def kill_server(server, _level):
    server.terminate()


def drop_connection(_server, level):
    subprocess.run(["xkill", "-id", level.wid], capture_output=True, timeout=SERVER_START,
                   check=True)


LOSSES = [("the X server dies", kill_server), ("the X server drops the game", drop_connection)]


def xlib_report(lines):
    """Nothing, or the two lines Xlib adds when it is the first to find the connection broken
    (Qt's line comes first either way)."""
    return not lines or (len(lines) == 2 and lines[0].startswith("XIO:")
                         and lines[1].strip().startswith("after "))


def problems_after(status, stderr):
    if status is None:
        return [f"zorvik still runs {EXIT_WITHIN:.0f} s after losing its X connection"]
    problems = []
    if status < 0:
        problems.append(f"zorvik was killed by {signal.Signals(-status).name}")
    elif status == 0:
        problems.append("zorvik ended with status 0 although it lost its display")
    lines = [line for line in stderr.splitlines() if line.strip()]
    if not lines or "X11 connection broke" not in lines[0] or not xlib_report(lines[1:]):
        problems.append(f"stderr is not Qt's line about the broken X connection: {stderr!r}")
    problems += [f"stderr shows a crash or sanitizer report ({marker}): {stderr!r}"
                 for marker in CRASH_MARKERS if marker in stderr]
    return problems


def lose_connection(zorvik, scratch, lose):
    server = start_x_server()
    wm = start_window_manager()
    env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
    stderr_path = os.path.join(scratch, "stderr")
    with open(stderr_path, "w", encoding="utf-8") as stderr:
        game = start_game(zorvik, stderr, env)
    try:
        level = open_level1("insane")
        time.sleep(0.5)  # a few ticks, so the loss comes in the middle of the play
        lose(server, level)
        lost_at = time.monotonic()
        status = wait_exit(game, EXIT_WITHIN)
        seconds = time.monotonic() - lost_at
        with open(stderr_path, encoding="utf-8", errors="replace") as stderr:
            text = stderr.read()
        problems = problems_after(status, text)
        if not problems:
            print(f"  ended {seconds:.2f} s later with status {status}: {text.strip()!r}")
        return problems
    finally:
        stop_game(game)
        stop_window_manager(wm)
        server.terminate()
        server.wait()


def main():
    zorvik = sys.argv[1]
    failed = False
    for name, lose in LOSSES:
        print(f"{name}:")
        with tempfile.TemporaryDirectory() as scratch:
            try:
                problems = lose_connection(zorvik, scratch, lose)
            except (Failure, subprocess.SubprocessError) as failure:
                problems = [str(failure)]
        for problem in problems:
            print(f"FAILED ({name}): {problem}", file=sys.stderr)
        failed = failed or bool(problems)
    if not failed:
        print("x_loss passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
