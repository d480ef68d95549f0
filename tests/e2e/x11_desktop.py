#!/usr/bin/env python3
"""The game's windows on a real X11 desktop, under a given window manager: what the window
manager is told (_MOTIF_WM_HINTS, WM_NORMAL_HINTS), where it puts each framed window (centred
in _NET_WORKAREA, read with _NET_FRAME_EXTENTS, the same on every opening; where the windows
draw their own title bar, each window that opens once they do is mapped where it stays, never
moved after), what becomes of the
keyboard after a click on a dead board (it goes back to the game-over window, where Enter
works), that Enter pressed at once after such a click leaves the title window alone on screen,
and that a dead Level 3 refuses to close. With --keyboard, also the Tab ring and the
button colours of the focused button on real X windows.

Run it inside xvfb-run; it starts the window manager itself.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

from zorvik_e2e import x_input, x_windows
from zorvik_e2e.designs import (CMD_BACK, CMD_EASY, CMD_EXIT, CMD_EXIT_TO_TITLE, CMD_LEVEL1,
                                CMD_LEVEL3, CMD_RETRY, CMD_START, GAME_OVER, LEVEL1,
                                LEVEL1_MARKER, LEVEL3, LEVEL3_MARKER, SELECT, TITLE)
from zorvik_e2e.failure import Failure, skip
from zorvik_e2e.real_game import private_runtime_dir, start_game, stop_game, wait_exit
from zorvik_e2e.twips import inside
from zorvik_e2e.waiting import wait_until
from zorvik_e2e.walks import step_onto_barrier
from zorvik_e2e.window_manager import (WINDOW_MANAGERS, start_window_manager,
                                       stop_window_manager)
from zorvik_e2e.x_input import cardinals, key
from zorvik_e2e.x_windows import (Screen, click, expect_pixel, visible_windows_of, wait_active,
                                  wait_gone, wait_window)

# Wrong hints and misplaced windows, gathered so that one run shows them all; a step that
# cannot go on fails at once.
PROBLEMS = []
WM = None  # the window manager's name, once started

START_BACK = (255, 128, 255)
EXIT_BACK = (255, 255, 128)
SETTLE = 1.0  # seconds for late windows to come and go after a step

# _MOTIF_WM_HINTS as (flags, functions, decorations): both hints set; move only, or move and
# close; title and border, with the window menu where the design has a close box.
MOTIF_BOXLESS = (0x3, 0x4, 0xA)
MOTIF_CLOSE_BOX = (0x3, 0x24, 0x1A)
# Where the window manager draws minimise, maximise and close whatever the hints ask (openbox,
# kwin_x11), the windows ask for no frame and draw their own title bar, with a close button
# only where the design has a close box.
OWN_BAR_UNDER = {"openbox", "kwin_x11"}
MOTIF_FRAMELESS_BOXLESS = (0x3, 0x4, 0x0)
MOTIF_FRAMELESS_CLOSE_BOX = (0x3, 0x24, 0x0)
DARK = 200  # the sum of a pixel's channels below which it counts as ink


class MapWatch:
    """The top-level windows' places as the X server tells them (xev on the root window's
    substructure): for each time a window is mapped, where it was mapped and where it went while
    it stayed mapped."""

    EVENT = re.compile(r"^(\w+Notify) event")
    PLACE = re.compile(r"window (0x[0-9a-f]+), \((-?\d+),(-?\d+)\)")
    WINDOW = re.compile(r"window (0x[0-9a-f]+)")

    def __init__(self):
        self.lock = threading.Lock()
        self.place = {}  # window -> its last place
        self.mapped = {}  # window -> the places it had while mapped, the first where it was mapped
        self.maps = []  # every time a window was mapped: its list of places
        # Line-buffered, so that each event is read as it comes.
        self.xev = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        kind = None
        for line in self.xev.stdout:
            event = self.EVENT.match(line)
            if event:
                kind = event.group(1)
                continue
            if kind:
                self._take(kind, line)
            kind = None

    def _take(self, kind, line):
        with self.lock:
            if kind == "ConfigureNotify":
                m = self.PLACE.search(line)
                if not m:
                    return
                window, place = m.group(1), (int(m.group(2)), int(m.group(3)))
                self.place[window] = place
                if window in self.mapped and self.mapped[window][-1] != place:
                    self.mapped[window].append(place)
            elif kind in ("MapNotify", "UnmapNotify"):
                m = self.WINDOW.search(line.split("event", 1)[1])
                if not m:
                    return
                window = m.group(1)
                if kind == "MapNotify" and window in self.place:
                    self.mapped[window] = [self.place[window]]
                    self.maps.append(self.mapped[window])
                else:
                    self.mapped.pop(window, None)

    def mark(self):
        """From now on, count the windows mapped after this moment."""
        with self.lock:
            return len(self.maps)

    def moved_since(self, mark):
        """The place lists of windows mapped since `mark` that moved while mapped."""
        with self.lock:
            return [list(places) for places in self.maps[mark:] if len(places) > 1]

    def stop(self):
        self.xev.terminate()
        self.xev.wait()


def work_area():
    area = cardinals("_NET_WORKAREA")
    if area:
        return area[:4]
    width, height = x_input.display_size()
    return [0, 0, width, height]


def frame_extents(window):
    read = lambda: cardinals("_NET_FRAME_EXTENTS", window.wid)
    if WM in OWN_BAR_UNDER:
        # kwin_x11 sets none on a window it does not frame.
        try:
            return wait_until("the window's frame extents", read, timeout=2.0)
        except Failure:
            return [0, 0, 0, 0]
    return wait_until("the window's frame extents", read)


def placement(window, design):
    """The framed window's offset from the work area's centre, in pixels, and the client's
    place; waits until the window manager has framed it."""
    left, right, top, bottom = frame_extents(window)
    time.sleep(0.3)  # let a window manager that moves it after framing finish
    w = wait_window(design, design["name"])
    wx, wy, ww, wh = work_area()
    cx = w.x - left + (w.width + left + right) / 2
    cy = w.y - top + (w.height + top + bottom) / 2
    return (cx - (wx + ww / 2), cy - (wy + wh / 2)), (w.x, w.y), (left, right, top, bottom)


def check_centred(label, window, design, log):
    (dx, dy), at, extents = placement(window, design)
    log.append(f"{label}: framed centre off the work area's by ({dx:+}, {dy:+}) px, client at "
               f"{at}, frame extents {extents}")
    if abs(dx) > 1 or abs(dy) > 1:
        PROBLEMS.append(f"{label}: framed window not centred in the work area: off by "
                        f"({dx:+}, {dy:+}) px")
    return at


def check_hints(label, window, design, close_box):
    own_bar = WM in OWN_BAR_UNDER
    motif = cardinals("_MOTIF_WM_HINTS", window.wid)
    if own_bar:
        expected = MOTIF_FRAMELESS_CLOSE_BOX if close_box else MOTIF_FRAMELESS_BOXLESS
    else:
        expected = MOTIF_CLOSE_BOX if close_box else MOTIF_BOXLESS
    if not motif or tuple(motif[:3]) != expected:
        PROBLEMS.append(f"{label}: _MOTIF_WM_HINTS {motif}, expected {expected} first")
    normal = x_input.x_property("WM_NORMAL_HINTS", window.wid)
    width, height = (round(v / 15) for v in design["size"])
    height += window.bar_for(design) or 0
    size = f"{width} by {height}"
    for line in ("minimum size: " + size, "maximum size: " + size):
        if line not in normal:
            PROBLEMS.append(f"{label}: WM_NORMAL_HINTS lack '{line}'")
    check_title_bar(label, window, design, close_box, own_bar)


def check_title_bar(label, window, design, close_box, own_bar):
    """Who draws the title bar: the window manager (a frame taller at the top), or, where it
    would draw buttons the design lacks, the window itself (no frame round it), with a close
    button only on a window with a close box."""
    left, right, top, bottom = frame_extents(window)
    bar = window.bar_for(design)
    if not own_bar:
        if bar or top <= bottom:
            PROBLEMS.append(f"{label}: expected the window manager's title bar; frame "
                            f"{(left, right, top, bottom)}, own bar {bar} px")
        return
    if not bar or any((left, right, top, bottom)):
        PROBLEMS.append(f"{label}: expected the window's own title bar and no frame; "
                        f"frame {(left, right, top, bottom)}, own bar {bar} px")
        return
    # The close button is the bar's rightmost square; clear of its edges, it shows a cross.
    time.sleep(0.3)
    screen = Screen(None, label)
    x0, y0 = window.x + window.width - bar, window.y
    ink = sum(sum(screen.pixel((x, y))) < DARK
              for y in range(y0 + 4, y0 + bar - 4) for x in range(x0 + 4, x0 + bar - 4))
    if (ink > 0) != close_box:
        PROBLEMS.append(f"{label}: the own title bar shows {'no' if ink == 0 else 'a'} close "
                        f"button ({ink} ink pixels); the design has "
                        f"{'a' if close_box else 'no'} close box")


def check_takes_keyboard(label, window, accepts):
    """WM_HINTS says whether the window manager may give the window the keyboard: a dead
    level, which takes no input, may not."""
    hints = x_input.x_property("WM_HINTS", window.wid)
    says = "Client accepts input or input focus: " + ("True" if accepts else "False")
    if says not in hints:
        PROBLEMS.append(f"{label}: WM_HINTS does not say '{says}': {hints.strip()}")


def die(design):
    over = step_onto_barrier()
    marker = LEVEL1_MARKER if design is LEVEL1 else LEVEL3_MARKER
    expect_pixel(None, "dead", over, GAME_OVER, (150, 150), marker, "the death marker")
    return over


def open_level(title, level_box, design):
    click(title, TITLE, CMD_START)
    select = wait_window(SELECT, "select")
    click(select, SELECT, CMD_EASY)
    time.sleep(0.2)
    click(select, SELECT, level_box)
    level = wait_window(design, design["name"])
    wait_active(level, design["name"])
    return level


def title_alone(game, when):
    """The title window, once it is the game's only window on screen and still is after the
    windows that come late have had time to come."""
    def alone():
        windows = visible_windows_of(game.pid)
        return windows[0] if len(windows) == 1 and windows[0].fits(TITLE) else None

    def shown():
        return ", ".join(f"{w.width}x{w.height} at {w.x},{w.y}"
                         for w in visible_windows_of(game.pid)) or "nothing"
    try:
        wait_until(f"the title window alone {when}", alone)
    except Failure:
        raise Failure(f"{when}: the title window is not the only window; on screen: "
                      f"{shown()}") from None
    time.sleep(SETTLE)
    if not alone():
        raise Failure(f"{when}: a moment after the title window was left alone, on screen: "
                      f"{shown()}")
    return wait_window(TITLE, "title")


def desktop(zorvik, env, log, watch):
    game = start_game(zorvik, None, env)
    try:
        title = wait_window(TITLE, "title")
        wait_active(title, "title")
        check_hints("title", title, TITLE, False)
        first_title = check_centred("title, first open", title, TITLE, log)
        # The first window may be framed anew once the window manager shows what it does;
        # every window after it knows its frame before it is mapped.
        placed_from = watch.mark()

        click(title, TITLE, CMD_START)
        select = wait_window(SELECT, "select")
        check_hints("select", select, SELECT, False)
        check_centred("select", select, SELECT, log)
        click(select, SELECT, CMD_BACK)
        title = wait_window(TITLE, "title")
        again = check_centred("title after Back to Title", title, TITLE, log)
        if again != first_title:
            PROBLEMS.append(f"title re-opened at {again}, first at {first_title}")

        level = open_level(title, CMD_LEVEL1, LEVEL1)
        check_hints("Level 1", level, LEVEL1, False)
        first_level = check_centred("Level 1, first open", level, LEVEL1, log)
        over = die(LEVEL1)
        check_hints("game over", over, GAME_OVER, True)
        check_centred("game over", over, GAME_OVER, log)
        check_takes_keyboard("dead Level 1", level, False)
        check_takes_keyboard("game over", over, True)

        # A click on the dead board, clear of the game-over window: the keyboard must come
        # back to the game-over window, where Enter means EXIT TO TITLE.
        x_input.click_at(*level.point(LEVEL1, 250, 5250))
        time.sleep(0.5)
        wait_active(over, "game-over, after a click on the dead board")
        log.append("click on the dead board: the game-over window is active again")
        key("Return")
        title = wait_window(TITLE, "title")
        wait_gone(LEVEL1, "Level 1")
        check_centred("title after EXIT TO TITLE", title, TITLE, log)

        # The same click with Enter right behind it, before the keyboard is back where it
        # belongs: Enter still means EXIT TO TITLE, and no game-over window stays behind.
        level = open_level(title, CMD_LEVEL1, LEVEL1)
        die(LEVEL1)
        x_input.click_at(*level.point(LEVEL1, 250, 5250), then_keys=("Return",))
        title = title_alone(game, "after a click on the dead board and Enter at once")
        log.append("click on the dead board and Enter at once: the title window alone")

        level = open_level(title, CMD_LEVEL1, LEVEL1)
        over = die(LEVEL1)
        click(over, GAME_OVER, CMD_RETRY)
        wait_gone(GAME_OVER, "game-over")
        level = wait_window(LEVEL1, "Level 1")
        retried = check_centred("Level 1 after RETRY", level, LEVEL1, log)
        if retried != first_level:
            PROBLEMS.append(f"RETRY re-opened Level 1 at {retried}, first at {first_level}")
        over = die(LEVEL1)
        click(over, GAME_OVER, CMD_EXIT_TO_TITLE)
        title = wait_window(TITLE, "title")

        # A dead Level 3 keeps its close box but refuses to close.
        level = open_level(title, CMD_LEVEL3, LEVEL3)
        check_hints("Level 3", level, LEVEL3, True)
        check_centred("Level 3", level, LEVEL3, log)
        over = die(LEVEL3)
        x_input.request_close(level.wid)
        bar = level.bar_for(LEVEL3)
        if bar:
            # And from the close button of its own title bar.
            x_input.click_at(level.x + level.width - bar // 2, level.y + bar // 2)
        time.sleep(1.0)
        if not wait_window(LEVEL3, "Level 3").viewable:
            raise Failure("the dead Level 3 window closed on a close request")
        log.append("close request on the dead Level 3: refused")
        wait_active(over, "game-over, after the close request")
        key("Return")
        title = wait_window(TITLE, "title")
        wait_active(title, "title")
        if WM in OWN_BAR_UNDER:
            for places in watch.moved_since(placed_from):
                PROBLEMS.append(f"a window with its own title bar was mapped at {places[0]} "
                                f"and then moved: {' -> '.join(map(str, places))}")
        click(title, TITLE, CMD_EXIT)
        status = wait_exit(game, 10)
        if status != 0:
            raise Failure(f"zorvik ended with status {status} after Exit")
    finally:
        stop_game(game)


def keyboard(zorvik, env, log):
    """Tab goes round Start and Exit alone; the focused button keeps its colour; Enter presses
    the button that shows the focus."""
    game = start_game(zorvik, None, env)
    try:
        title = wait_window(TITLE, "title")
        wait_active(title, "title")
        for button, colour in ((CMD_START, START_BACK), (CMD_EXIT, EXIT_BACK)):
            expect_pixel(None, "title", title, TITLE, inside(button), colour,
                         "a button in its own colour, focused or not")
        key("Tab")  # to Exit
        time.sleep(0.3)
        for button, colour in ((CMD_START, START_BACK), (CMD_EXIT, EXIT_BACK)):
            expect_pixel(None, "title-tab", title, TITLE, inside(button), colour,
                         "a button in its own colour after Tab")
        key("Tab")  # round to Start, not to the window itself
        key("Return")
        wait_window(SELECT, "select, after Tab Tab Enter")
        wait_gone(TITLE, "title")
        log.append("title: Tab, Tab, Enter pressed Start; button colours kept under focus")
    finally:
        stop_game(game)


def main():
    global WM
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--wm", choices=sorted(WINDOW_MANAGERS), default="openbox")
    parser.add_argument("--keyboard", action="store_true")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    if shutil.which(args.wm) is None:
        skip(f"{args.wm} is not installed (scripts/setup installs it)")
    WM = args.wm
    x_windows.OWN_BAR_EXPECTED = WM in OWN_BAR_UNDER
    wm = start_window_manager(args.wm)
    watch = MapWatch()
    log = []
    try:
        with tempfile.TemporaryDirectory() as scratch:
            env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
            desktop(zorvik, env, log, watch)
            if args.keyboard:
                keyboard(zorvik, env, log)
    except (Failure, subprocess.TimeoutExpired) as failure:
        PROBLEMS.append(str(failure))
    finally:
        watch.stop()
        stop_window_manager(wm)
    print("\n".join(log))
    if PROBLEMS:
        for p in PROBLEMS:
            print(f"FAILED under {args.wm}: {p}", file=sys.stderr)
        return 1
    print(f"x11_desktop passed under {args.wm}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
