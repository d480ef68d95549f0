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

sys.dont_write_bytecode = True  # nothing of this run is left in the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import layout  # noqa: E402  (the game's window designs)
import playthrough as desk  # noqa: E402  (the playthrough's helpers for real windows)

LEVEL2 = layout.window("Form2")
LEVEL3 = layout.window("Form7")
CMD_LEVEL = {"Level 1": layout.control("Form4", "cmdLevel1"),
             "Level 2": layout.control("Form4", "cmdLevel2"),
             "Level 3": layout.control("Form4", "cmdLevel3")}
CMD_EXIT_GAME = layout.control("Form5", "cmdExit2")
LEVELS = (("Level 1", desk.LEVEL1), ("Level 2", LEVEL2), ("Level 3", LEVEL3))
# The title, select, Level 1 and Level 2 windows carry the icon; Level 3 and game-over do not.
WITH_ICON = {"title", "select", "Level 1", "Level 2"}


def x_property(window, name):
    return desk.run("xprop", "-id", window.wid, name).stdout


def check_window(window, design, what, scale, shots):
    width, height = (v / desk.TWIPS_PER_PIXEL * scale for v in design["size"])
    # Under openbox the window draws its own title bar above the client area.
    height += desk.OWN_TITLE_BAR * scale
    if abs(window.width - width) > 1 or abs(window.height - height) > 1:
        raise desk.Failure(f"the {what} window is {window.width}x{window.height}, "
                           f"expected {width:.1f}x{height:.1f} at scale {scale}")
    wm_class = x_property(window, "WM_CLASS")
    if '"zorvik", "zorvik"' not in wm_class:
        raise desk.Failure(f"the {what} window's class is {wm_class.strip()}")
    # Qt hands the window manager the icon at several sizes; openbox puts a single stand-in
    # of its own on a window that comes without one.
    has_icon = len(re.findall(r"Icon \(\d+ x \d+\)", x_property(window, "_NET_WM_ICON"))) > 1
    if has_icon != (what in WITH_ICON):
        raise desk.Failure(f"the {what} window {'has' if has_icon else 'lacks'} an icon")
    if shots:
        name = what.lower().replace(" ", "")
        desk.run("import", "-window", window.wid, os.path.join(shots, f"{name}.png"))


def open_level(select, label, design, scale, shots):
    desk.click(select, desk.SELECT, desk.CMD_EASY)
    button = select.point(desk.SELECT, *desk.inside(CMD_LEVEL[label]))
    desk.wait_until(f"the {label} button", lambda: desk.Screen(None, label).pixel(button)
                    != desk.SELECT_BACK)
    desk.click(select, desk.SELECT, CMD_LEVEL[label])
    level = desk.wait_window(design, label)
    desk.wait_active(level, label)
    check_window(level, design, label, scale, shots)
    # "8" from the hero's start steps onto a barrier on every level.
    desk.run("xdotool", "type", "--delay", "0", "8")
    over = desk.wait_window(desk.GAME_OVER, "game-over")
    desk.wait_active(over, "game-over")
    return over


def visit(zorvik, scale, shots):
    game = subprocess.Popen([zorvik])
    try:
        title = desk.wait_window(desk.TITLE, "title")
        desk.wait_active(title, "title")
        check_window(title, desk.TITLE, "title", scale, shots)
        for label, design in LEVELS:
            desk.click(title, desk.TITLE, desk.CMD_START)
            select = desk.wait_window(desk.SELECT, "select")
            desk.wait_gone(desk.TITLE, "title")
            if label == "Level 1":
                check_window(select, desk.SELECT, "select", scale, shots)
            over = open_level(select, label, design, scale, shots)
            if label == "Level 1":
                check_window(over, desk.GAME_OVER, "game-over", scale, shots)
            if label != "Level 3":
                desk.click(over, desk.GAME_OVER, desk.CMD_EXIT_TO_TITLE)
                title = desk.wait_window(desk.TITLE, "title")
                desk.wait_gone(design, label)
        desk.click(over, desk.GAME_OVER, CMD_EXIT_GAME)
        if game.wait(timeout=desk.TIMEOUT) != 0:
            raise desk.Failure(f"zorvik ended with status {game.returncode}")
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
    wm = desk.start_window_manager()
    try:
        visit(args.zorvik, scale, args.shots)
    except (desk.Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        wm.terminate()
        wm.wait()
    print(f"every window at scale {scale} passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
