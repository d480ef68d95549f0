#!/usr/bin/env python3
"""Plays Zorvik through real X windows: title, Start, a difficulty, Level 1, a deadly step,
the game-over window, RETRY LEVEL, another deadly step, EXIT TO TITLE and Exit.

Run it inside an X server without a window manager (xvfb-run does that); it starts openbox
itself, because without one no window ever becomes active. Every stop is checked on a
screenshot of the whole screen; with --shots DIR the screenshots are kept there.
"""

import argparse
import os
import subprocess
import sys
import time

import layout
from waiting import POLL, TIMEOUT, Failure, wait_until  # noqa: F401  (shared with the tests)


# Client areas in twips, 15 twips to the logical pixel.
TWIPS_PER_PIXEL = 15
# The title bar a window draws above its client area where the window manager would draw
# buttons the design lacks, in logical pixels. Openbox, under which the real-window tests run,
# is such a window manager; x11_desktop says which others are.
OWN_TITLE_BAR = 28
OWN_BAR_EXPECTED = True
TITLE = layout.window("Form3")
SELECT = layout.window("Form4")
GAME_OVER = layout.window("Form5")
LEVEL1 = layout.window("Form1")

# Buttons as Left, Top, Width, Height in twips.
CMD_START = layout.control("Form3", "cmdStart")
CMD_EXIT = layout.control("Form3", "cmdExit")
CMD_EASY = layout.control("Form4", "cmdEasy")
CMD_LEVEL1 = layout.control("Form4", "cmdLevel1")
CMD_EXIT_TO_TITLE = layout.control("Form5", "cmdExit")
CMD_RETRY = layout.control("Form5", "cmdRetry")

TITLE_BACK = (255, 192, 128)
SELECT_BACK = (192, 255, 192)
BOARD_GREEN = (0, 255, 0)
HERO_YELLOW = (255, 255, 0)
LEVEL1_MARKER = (128, 0, 128)
LEVEL1_BUTTON = (255, 192, 128)
PALETTE = {
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
    (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
}


def run(*args, timeout=TIMEOUT):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout)


class Window:
    def __init__(self, wid):
        self.wid = wid
        info = run("xwininfo", "-id", wid).stdout
        fields = dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)
        self.x = int(fields["Absolute upper-left X"])
        self.y = int(fields["Absolute upper-left Y"])
        self.width = int(fields["Width"])
        self.height = int(fields["Height"])
        self.viewable = fields["Map State"].strip() == "IsViewable"

    def scale_for(self, design):
        return self.width / (design["size"][0] / TWIPS_PER_PIXEL)

    def bar_for(self, design):
        """The height of the window's own title bar above its client area (0 without one), or
        None where the window is not of the design's size."""
        # Qt's high-DPI scale factor multiplies both sides alike.
        w, h = (v / TWIPS_PER_PIXEL for v in design["size"])
        s = self.width / w
        bar = OWN_TITLE_BAR * s if OWN_BAR_EXPECTED else 0
        return round(bar) if s > 0 and abs(self.height - bar - h * s) < 1.5 else None

    def fits(self, design):
        return self.viewable and self.bar_for(design) is not None

    def point(self, design, twips_x, twips_y):
        s = self.scale_for(design)
        return (self.x + int(twips_x / TWIPS_PER_PIXEL * s),
                self.y + (self.bar_for(design) or 0) + int(twips_y / TWIPS_PER_PIXEL * s))


def visible_windows(name):
    out = run("xdotool", "search", "--onlyvisible", "--name", f"^{name}$").stdout
    return [Window(wid) for wid in out.split()]


def find(design):
    def match():
        for w in visible_windows(design["name"]):
            if w.fits(design):
                return w
        return None
    return match


def wait_window(design, what):
    # --sync waits for the title to appear; the size then tells the three "Zorvik" windows apart.
    try:
        run("xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{design['name']}$")
    except subprocess.TimeoutExpired:
        raise Failure(f"timed out waiting for the {what} window")
    # The first window takes its own title bar once active, and is placed again.
    def settled():
        first = find(design)()
        if not first:
            return None
        time.sleep(POLL)
        again = find(design)()
        same = again and (again.wid, again.x, again.y) == (first.wid, first.x, first.y)
        return again if same else None
    return wait_until(f"the {what} window", settled)


def wait_gone(design, what):
    wait_until(f"the {what} window to go", lambda: find(design)() is None)


def active_window():
    return run("xdotool", "getactivewindow").stdout.strip()


def wait_active(window, what):
    wait_until(f"the {what} window to become active", lambda: active_window() == window.wid)


class Screen:
    """One screenshot of the whole screen."""

    def __init__(self, shots, label):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, timeout=TIMEOUT).stdout
        parts = raw.split(maxsplit=4)
        if parts[0] != b"P6":
            raise Failure("screenshot is not a PPM image")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]
        self.raw = raw
        if shots:
            path = os.path.join(shots, f"{label}.png")
            subprocess.run(["convert", "ppm:-", path], input=raw, timeout=TIMEOUT, check=True)

    def pixel(self, point):
        x, y = point
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def centre(box):
    left, top, width, height = box
    return left + width / 2, top + height / 2


def inside(box):
    """A point in a button, clear of its caption and frame."""
    left, top, width, height = box
    return left + width / 5, top + height / 2


def click(window, design, box):
    x, y = window.point(design, *centre(box))
    run("xdotool", "mousemove", str(x), str(y), "click", "1")


def expect_pixel(shots, label, window, design, twips, expected, what):
    """Takes screenshots until the pixel at `twips` has the expected colour (or is in the set)."""
    def ok():
        screen = Screen(None, label)
        colour = screen.pixel(window.point(design, *twips))
        good = colour in expected if isinstance(expected, set) else colour == expected
        return screen if good else None
    try:
        screen = wait_until(what, ok, timeout=5.0)
    except Failure:
        colour = Screen(shots, label + "-failed").pixel(window.point(design, *twips))
        raise Failure(f"{what}: found {colour}, expected {expected}")
    if shots:
        subprocess.run(["convert", "ppm:-", os.path.join(shots, f"{label}.png")],
                       input=screen.raw, timeout=TIMEOUT, check=True)
    return screen


def start_window_manager():
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_until("openbox", lambda: "window id" in run(
        "xprop", "-root", "_NET_SUPPORTING_WM_CHECK").stdout)
    return wm


def die_on_barrier(window, shots, label):
    """From the hero's start (500, 500), "8" steps onto Barrier(64) on cell (1, 0)."""
    run("xdotool", "type", "--delay", "0", "8")
    over = wait_window(GAME_OVER, "game-over")
    wait_active(over, "game-over")
    expect_pixel(shots, label, over, GAME_OVER, (150, 150), LEVEL1_MARKER,
                 "game-over background in the Level 1 marker colour")
    # The hero is gone from its start and from the barrier; the barrier shows a palette colour.
    level = Screen(None, label)
    if level.pixel(window.point(LEVEL1, 750, 750)) != BOARD_GREEN:
        raise Failure("the hero's start cell is not bare board after the death")
    if level.pixel(window.point(LEVEL1, 600, 100)) not in PALETTE:
        raise Failure("Barrier(64) is not in a palette colour after the death")
    return over


def play(zorvik, shots):
    game = subprocess.Popen([zorvik])
    try:
        title = wait_window(TITLE, "title")
        wait_active(title, "title")
        expect_pixel(shots, "1-title", title, TITLE, (5000, 2000), TITLE_BACK, "title background")
        click(title, TITLE, CMD_START)

        select = wait_window(SELECT, "select")
        wait_gone(TITLE, "title")
        expect_pixel(shots, "2-select", select, SELECT, inside(CMD_LEVEL1), SELECT_BACK,
                     "an empty level column")
        click(select, SELECT, CMD_EASY)
        expect_pixel(shots, "3-select-easy", select, SELECT, inside(CMD_LEVEL1), LEVEL1_BUTTON,
                     "the Level 1 button after a difficulty")
        click(select, SELECT, CMD_LEVEL1)

        level = wait_window(LEVEL1, "Level 1")
        wait_active(level, "Level 1")
        expect_pixel(shots, "4-level1", level, LEVEL1, (750, 750), HERO_YELLOW,
                     "the hero on its starting cell")
        over = die_on_barrier(level, shots, "5-game-over")

        click(over, GAME_OVER, CMD_RETRY)
        wait_gone(GAME_OVER, "game-over")
        level = wait_window(LEVEL1, "Level 1")
        wait_active(level, "Level 1")
        expect_pixel(shots, "6-level1-retried", level, LEVEL1, (750, 750), HERO_YELLOW,
                     "the hero back on its starting cell")
        over = die_on_barrier(level, shots, "7-game-over-again")

        click(over, GAME_OVER, CMD_EXIT_TO_TITLE)
        title = wait_window(TITLE, "title")
        wait_gone(LEVEL1, "Level 1")
        wait_gone(GAME_OVER, "game-over")
        expect_pixel(shots, "8-title-again", title, TITLE, (5000, 2000), TITLE_BACK,
                     "title background")
        click(title, TITLE, CMD_EXIT)
        try:
            status = game.wait(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure("zorvik did not end after Exit")
        if status != 0:
            raise Failure(f"zorvik ended with status {status}")
    finally:
        if game.poll() is None:
            game.kill()
            game.wait()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--shots", help="keep the screenshots in this directory")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)
    wm = start_window_manager()
    try:
        play(args.zorvik, args.shots)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        wm.terminate()
        wm.wait()
    print("playthrough passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
