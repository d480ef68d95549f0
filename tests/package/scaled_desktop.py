#!/usr/bin/env python3
"""Visits every window of Zorvik in real X windows under Qt's high-DPI scaling (QT_SCALE_FACTOR,
2 unless set): the title and select windows, each level and the game-over window after a death
on it. Each window must come up at its design size times the scale, under the window class
`zorvik`, with an icon exactly where the design gives it one. With --shots DIR a screenshot of
each window is kept there.

Run it inside an X server without a window manager (xvfb-run does that); like the playthrough,
it starts openbox itself.
"""

import argparse
import os
import re
import subprocess
import sys

from zorvik_e2e.designs import (CMD_EASY, CMD_EXIT_GAME, CMD_EXIT_TO_TITLE, CMD_LEVEL1,
                                CMD_LEVEL2, CMD_LEVEL3, CMD_START, GAME_OVER, LEVEL1, LEVEL2,
                                LEVEL3, OWN_TITLE_BAR, SELECT, SELECT_BACK, TITLE)
from zorvik_e2e.failure import Failure
from zorvik_e2e.twips import TWIPS_PER_PIXEL, inside
from zorvik_e2e.waiting import TIMEOUT, wait_until
from zorvik_e2e.walks import step_onto_barrier
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_input import run, x_property
from zorvik_e2e.x_windows import Screen, click, wait_active, wait_gone, wait_window

CMD_LEVEL = {"Level 1": CMD_LEVEL1, "Level 2": CMD_LEVEL2, "Level 3": CMD_LEVEL3}
LEVELS = (("Level 1", LEVEL1), ("Level 2", LEVEL2), ("Level 3", LEVEL3))
# The title, select, Level 1 and Level 2 windows carry the icon; Level 3 and game-over do not.
WITH_ICON = {"title", "select", "Level 1", "Level 2"}


def check_window(window, design, what, scale, shots):
    width, height = (v / TWIPS_PER_PIXEL * scale for v in design["size"])
    # Under openbox the window draws its own title bar above the client area.
    height += OWN_TITLE_BAR * scale
    if abs(window.width - width) > 1 or abs(window.height - height) > 1:
        raise Failure(f"the {what} window is {window.width}x{window.height}, "
                      f"expected {width:.1f}x{height:.1f} at scale {scale}")
    wm_class = x_property("WM_CLASS", window.wid)
    if '"zorvik", "zorvik"' not in wm_class:
        raise Failure(f"the {what} window's class is {wm_class.strip()}")
    # Qt hands the window manager the icon at several sizes; openbox puts a single stand-in
    # of its own on a window that comes without one.
    icons = re.findall(r"Icon \(\d+ x \d+\)", x_property("_NET_WM_ICON", window.wid))
    has_icon = len(icons) > 1
    if has_icon != (what in WITH_ICON):
        raise Failure(f"the {what} window {'has' if has_icon else 'lacks'} an icon")
    if shots:
        name = what.lower().replace(" ", "")
        run("import", "-window", window.wid, os.path.join(shots, f"{name}.png"))


def open_level(select, label, design, scale, shots):
    click(select, SELECT, CMD_EASY)
    button = select.point(SELECT, *inside(CMD_LEVEL[label]))
    wait_until(f"the {label} button", lambda: Screen(None, label).pixel(button)
               != SELECT_BACK)
    click(select, SELECT, CMD_LEVEL[label])
    level = wait_window(design, label)
    wait_active(level, label)
    check_window(level, design, label, scale, shots)
    return step_onto_barrier()


def visit(zorvik, scale, shots):
    game = subprocess.Popen([zorvik])
    try:
        title = wait_window(TITLE, "title")
        wait_active(title, "title")
        check_window(title, TITLE, "title", scale, shots)
        for label, design in LEVELS:
            click(title, TITLE, CMD_START)
            select = wait_window(SELECT, "select")
            wait_gone(TITLE, "title")
            if label == "Level 1":
                check_window(select, SELECT, "select", scale, shots)
            over = open_level(select, label, design, scale, shots)
            if label == "Level 1":
                check_window(over, GAME_OVER, "game-over", scale, shots)
            if label != "Level 3":
                click(over, GAME_OVER, CMD_EXIT_TO_TITLE)
                title = wait_window(TITLE, "title")
                wait_gone(design, label)
        click(over, GAME_OVER, CMD_EXIT_GAME)
        if game.wait(timeout=TIMEOUT) != 0:
            raise Failure(f"zorvik ended with status {game.returncode}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--shots", help="keep a screenshot of each window in this directory")
    args = parser.parse_args()
    scale = float(os.environ.setdefault("QT_SCALE_FACTOR", "2"))
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    wm = start_window_manager()
    try:
        visit(args.zorvik, scale, args.shots)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        stop_window_manager(wm)
    print(f"every window at scale {scale} passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
