#!/usr/bin/env python3
"""The real zorvik as a native Wayland client, under a headless sway that the test starts.

  walk [--csd]  title, Start, the select window (its text boxes drawn, with their text), Easy,
                Level 1, a deadly step, a click on the dead board, Enter on the game-over window,
                the title again, once more a death on Level 1 and a click on the dead board with
                Enter at once, which must leave the title window alone, and Exit; every window
                that opens must have the keyboard, the first click on the dead board must leave
                it with the game-over window, in front, and the program must end at once with
                status 0. With --stock sway keeps its own
                ways (the keyboard follows the pointer; activation requests only mark a window
                urgent). With --csd the client decorates its windows:
                only Level 3 and the game-over window show a close button, none minimise or
                maximise; the title window moves with its title bar; the game-over window's
                close button closes it, and a dead Level 3's closes nothing.
  exit N        N launches, each ended by Exit while every CPU is kept busy: each must end
                within 3 s of its last window going, with status 0.
                Without --csd sway decorates the windows, and none of them may show a title
                bar of the game's own above its client area.
  rescale       the output's scale goes from 1 to 2 while the title window is up: the window
                must be drawn anew at scale 2, not enlarged; then, with a dead Level 1 behind
                the game-over window, back to 1: the game-over window, active before, must
                have the keyboard after it, where Enter takes the player to the title.

Exits with 77 (a skip for CTest) when sway cannot run here.
"""

import argparse
import multiprocessing
import os
import subprocess
import sys
import time

from zorvik_e2e.failure import Failure, skip
from zorvik_e2e.real_game import wait_exit
from zorvik_e2e.sway_session import SwaySession, Unavailable, stop
from zorvik_e2e.twips import TWIPS_PER_PIXEL, centre
from zorvik_e2e.waiting import wait_until

EXIT_SECONDS = 3.0
SETTLE = 1.0  # seconds for late windows to come and go after a step

# Client areas in pixels at scale 1, and buttons as Left, Top, Width, Height in twips.
TITLE = ("Zorvik", (500, 174))
SELECT = ("Zorvik", (611, 230))
LEVEL1 = ("Level 1", (435, 367))
LEVEL3 = ("Level 3", (533, 432))
GAME_OVER = ("Zorvik", (312, 213))
CMD_START = (6120, 120, 615, 495)
CMD_EXIT = (6840, 120, 615, 495)
CMD_EASY = (5760, 480, 1215, 495)
CMD_LEVEL1 = (7440, 480, 1215, 495)
CMD_LEVEL3 = (7440, 1680, 1215, 495)
HELP_BOX = (120, 105, 3255, 2595)
LEGEND_BOX = (4200, 240, 1215, 2655)

# A title bar's buttons sit in a row at its right end, each at most this wide.
BAR_BUTTON = 30
DARK = 300  # the sum of a glyph pixel's red, green and blue is below this

TITLE_BACK = (255, 192, 128)
TEXT_BOX_BACK = (255, 255, 255)
LEVEL1_MARKER = (128, 0, 128)


def at(window, twips_x, twips_y):
    """A point of a window's client area in layout coordinates."""
    return window.x + twips_x / TWIPS_PER_PIXEL, window.y + twips_y / TWIPS_PER_PIXEL


def find(session, design):
    """The client area of the window that shows `design`, or None."""
    name, size = design
    for window in session.windows():
        client = window.client(size) if window.name == name else None
        if client:
            return client
    return None


def wait_window(session, design, what):
    return wait_until(f"the {what} window", lambda: find(session, design))


def wait_focused(session, design, what):
    """The window once it has the keyboard and sway has placed it (it may map it elsewhere
    first)."""
    previous = []

    def settled():
        window = find(session, design)
        if not window or not window.focused:
            previous.clear()
            return None
        place = (window.x, window.y)
        if previous and previous[-1] == place:
            return window
        previous.append(place)
        return None
    try:
        return wait_until(f"the {what} window to have the keyboard", settled)
    except Failure:
        raise Failure(f"the {what} window does not have the keyboard; sway shows "
                      f"{session.windows()}")


def wait_gone(session, design, what):
    wait_until(f"the {what} window to go", lambda: find(session, design) is None)


def click(session, window, box):
    session.click(*at(window, *centre(box)))


def expect_pixel(session, window, twips, expected, what):
    def ok():
        colour = session.screenshot().pixel(*at(window, *twips))
        return colour == expected
    try:
        wait_until(what, ok, timeout=5.0)
    except Failure:
        colour = session.screenshot().pixel(*at(window, *twips))
        raise Failure(f"{what}: found {colour}, expected {expected}")


def check_text_box(session, window, box, what):
    """A text box shows its own background and dark text on it, not what lies behind it."""
    left, top, width, height = (v / TWIPS_PER_PIXEL for v in box)
    picture = session.screenshot()
    background = dark = 0
    total = 0
    for y in range(int(top) + 3, int(top + height) - 3):
        for x in range(int(left) + 3, int(left + width) - 3):
            colour = picture.pixel(window.x + x, window.y + y)
            total += 1
            background += colour == TEXT_BOX_BACK
            dark += sum(colour) < 200
    if background < total / 2:
        raise Failure(f"the {what} box is not drawn: {background} of {total} pixels in its "
                      f"background colour")
    if dark < 50:
        raise Failure(f"the {what} box shows no text: {dark} dark pixels")


def bar_buttons(session, window):
    """How many buttons the title bar above a window's client area shows at its right end: runs
    of columns holding dark pixels in the room for three buttons, apart from each other."""
    x0, y0, width, height = window.title_bar()
    if height < 10:
        raise Failure(f"no title bar above the client area of {window}")
    picture = session.screenshot()
    buttons, inside = 0, False
    for x in range(x0 + width - 3 * BAR_BUTTON, x0 + width):
        # Clear of the bar's top and bottom edges.
        dark = any(sum(picture.pixel(x, y)) < DARK for y in range(y0 + 4, y0 + height - 4))
        buttons += dark and not inside
        inside = dark
    return buttons


def check_bar(session, design, what, close):
    """Under client-side decorations: a close button only where the design has a close box,
    and never a minimise or maximise button."""
    window = find(session, design)
    # Drawn once the window is active.
    time.sleep(0.3)
    buttons = bar_buttons(session, window)
    if buttons != int(close):
        raise Failure(f"the {what} window's title bar shows {buttons} buttons, expected "
                      f"{'only close' if close else 'none'}")


def check_no_own_bar(session, design, what):
    """Where sway decorates the windows, the surface is the client area alone: a bar of the
    game's own would stand above it, under sway's."""
    window = standing_still(session, design)
    _, _, _, bar = window.title_bar()
    if bar:
        raise Failure(f"the {what} window draws a title bar of its own ({bar} px) under sway's "
                      f"decorations: {window}")


def click_close_button(session, window):
    x0, y0, width, height = window.title_bar()
    session.click(x0 + width - height / 2, y0 + height / 2)


def standing_still(session, design):
    """The window once it has stood still for a moment: a window given the game's own title
    bar grows by it and is centred again after its first frame."""
    last = None

    def still():
        nonlocal last
        now = find(session, design)
        same = now and last and (now.x, now.y) == (last.x, last.y)
        last = now
        return now if same else None
    return wait_until(f"{design} to stand still", still, timeout=3.0)


DRAG_STEPS = 10


def check_drag(session, design, what):
    """Dragging the title bar moves the window, with the pointer from the step where it went
    past the drag distance: the first of the drag's steps is further than that."""
    window = standing_still(session, design)
    x0, y0, width, height = window.title_bar()
    start = (x0 + width / 3, y0 + height / 2)
    session.drag(start, (start[0] - 100, start[1] + 60), steps=DRAG_STEPS)
    first_step = (-100 / DRAG_STEPS, 60 / DRAG_STEPS)

    def moved():
        now = find(session, design)
        return now and abs(now.x - (window.x - 100 - first_step[0])) <= 2 and \
            abs(now.y - (window.y + 60 - first_step[1])) <= 2
    try:
        wait_until(f"the {what} window to move", moved, timeout=3.0)
    except Failure:
        raise Failure(f"dragging the {what} window's title bar from {window.x},{window.y} by "
                      f"(-100, +60) left it at {find(session, design)}")


def open_level(session, title, box, design, what):
    """From the title window: Start, Easy, the level's button; the level once it has the
    keyboard."""
    click(session, title, CMD_START)
    select = wait_focused(session, SELECT, f"select (on the way to {what})")
    click(session, select, CMD_EASY)
    time.sleep(0.3)
    click(session, select, box)
    return wait_focused(session, design, what)


def title_alone(session, when):
    """The title window, once it is the game's only window and still is after the windows
    that come late have had time to come."""
    def alone():
        return find(session, TITLE) if len(session.windows()) == 1 else None
    try:
        wait_until(f"the title window alone {when}", alone)
    except Failure:
        raise Failure(f"{when}: the title window is not the only window; sway shows "
                      f"{session.windows()}") from None
    time.sleep(SETTLE)
    if not alone():
        raise Failure(f"{when}: a moment after the title window was left alone, sway shows "
                      f"{session.windows()}")
    return wait_focused(session, TITLE, f"title ({when})")


def walk(session, csd):
    game = session.start_game()
    try:
        title = wait_focused(session, TITLE, "title")
        expect_pixel(session, title, (5000, 2000), TITLE_BACK, "the title background")
        if csd:
            check_bar(session, TITLE, "title", close=False)
            check_drag(session, TITLE, "title")
            title = wait_focused(session, TITLE, "title (moved)")
        else:
            check_no_own_bar(session, TITLE, "title")
        click(session, title, CMD_START)
        select = wait_focused(session, SELECT, "select")
        wait_gone(session, TITLE, "title")
        click(session, select, CMD_EASY)
        # Once the window is active and has taken a click, its text boxes have been repainted.
        time.sleep(0.5)
        for box, what in ((HELP_BOX, "help"), (LEGEND_BOX, "legend")):
            check_text_box(session, select, box, what)
        if csd:
            check_bar(session, SELECT, "select", close=False)
        else:
            check_no_own_bar(session, SELECT, "select")
        click(session, select, CMD_LEVEL1)
        level = wait_focused(session, LEVEL1, "Level 1")
        if csd:
            check_bar(session, LEVEL1, "Level 1", close=False)
        else:
            check_no_own_bar(session, LEVEL1, "Level 1")
        session.type("8")  # onto Barrier(64)
        over = wait_focused(session, GAME_OVER, "game-over")
        expect_pixel(session, over, (150, 150), LEVEL1_MARKER, "the game-over background")
        if not csd:
            check_no_own_bar(session, GAME_OVER, "game-over")
        if csd:
            check_bar(session, GAME_OVER, "game-over", close=True)
            # Closed by its close button, it opens again at the next death tick, a new window.
            click_close_button(session, over)
            wait_until("the game-over window to close",
                       lambda: (find(session, GAME_OVER) or over).id != over.id)
            wait_focused(session, GAME_OVER, "game-over (opened again after its close)")
        # A point of the dead board clear of the game-over window, both being centred.
        session.click(*at(level, 250, 5250))
        time.sleep(0.5)
        over = wait_focused(session, GAME_OVER, "game-over (after a click on the dead board)")
        expect_pixel(session, over, (150, 150), LEVEL1_MARKER,
                     "the game-over window in front of the dead board")
        session.key("Return")  # EXIT TO TITLE has the focus
        title = wait_focused(session, TITLE, "title (after Enter on the game-over window)")
        wait_gone(session, LEVEL1, "Level 1")
        # The same click with Enter right behind it, before the keyboard is back where it
        # belongs: Enter still means EXIT TO TITLE, and no game-over window stays behind.
        level = open_level(session, title, CMD_LEVEL1, LEVEL1, "Level 1 (second time)")
        session.type("8")
        wait_focused(session, GAME_OVER, "game-over (second death on Level 1)")
        session.click_then_key(*at(level, 250, 5250), "Return")
        title = title_alone(session, "after a click on the dead board and Enter at once")
        if csd:
            title = dead_level3(session, title)
        click(session, title, CMD_EXIT)
        status = wait_exit(game, EXIT_SECONDS)
        if status is None:
            raise Failure(f"zorvik still runs {EXIT_SECONDS} s after Exit")
        if status != 0:
            raise Failure(f"zorvik ended with status {status}")
    finally:
        stop(game)


def dead_level3(session, title):
    """Level 3 shows a close button; once it is dead, a click on it closes nothing. Back on the
    title window."""
    open_level(session, title, CMD_LEVEL3, LEVEL3, "Level 3")
    check_bar(session, LEVEL3, "Level 3", close=True)
    session.type("8")
    wait_focused(session, GAME_OVER, "game-over (Level 3)")
    level = find(session, LEVEL3)
    click_close_button(session, level)
    time.sleep(0.5)
    now = find(session, LEVEL3)
    if not now or now.id != level.id:
        raise Failure("the dead Level 3 window was closed by its close button")
    wait_focused(session, GAME_OVER, "game-over (after the close button of the dead Level 3)")
    session.key("Return")
    title = wait_focused(session, TITLE, "title (after Level 3)")
    wait_gone(session, LEVEL3, "Level 3")
    return title


def busy():
    while True:
        pass


def exits(session, launches):
    """Every launch ends promptly after Exit, with every CPU kept busy meanwhile."""
    load = [multiprocessing.Process(target=busy, daemon=True)
            for _ in range(len(os.sched_getaffinity(0)))]
    for p in load:
        p.start()
    late = []
    try:
        for n in range(launches):
            game = session.start_game()
            try:
                title = wait_focused(session, TITLE, "title")
                click(session, title, CMD_EXIT)
                # The time counts from the moment the game's last window is gone.
                wait_gone(session, TITLE, "title")
                started = time.monotonic()
                status = wait_exit(game, EXIT_SECONDS)
                if status is None:
                    late.append(n + 1)
                elif status != 0:
                    raise Failure(f"launch {n + 1} ended with status {status}")
                else:
                    print(f"launch {n + 1}: ended {time.monotonic() - started:.2f} s after its "
                          f"last window went")
            finally:
                stop(game)
    finally:
        for p in load:
            p.terminate()
            p.join()
    if late:
        raise Failure(f"{len(late)} of {launches} launches still ran {EXIT_SECONDS} s after their "
                      f"last window went (launches {late})")


def equal_blocks(picture, x0, y0, width, height):
    """The share of 2x2 pixel blocks whose four pixels are equal: 1.0 for an enlarged picture."""
    equal = total = 0
    for y in range(y0, y0 + height - 1, 2):
        for x in range(x0, x0 + width - 1, 2):
            a = picture.pixel(x, y)
            total += 1
            equal += a == picture.pixel(x + 1, y) == picture.pixel(x, y + 1) \
                == picture.pixel(x + 1, y + 1)
    return equal / total


def set_scale(session, scale):
    session.swaymsg("output", "HEADLESS-1", "scale", str(scale))
    session.pointer.width, session.pointer.height = (v // scale for v in session.screen)
    # The windows may lie outside a smaller layout: bring them to the top left corner.
    time.sleep(0.5)
    session.swaymsg('[app_id="zorvik"]', "move", "position", "0", "0")


def rescale(session):
    game = session.start_game()
    try:
        wait_focused(session, TITLE, "title")
        set_scale(session, 2)

        def sharp():
            title = find(session, TITLE)
            if not title:
                return None
            picture = session.screenshot()
            # The picture and the word art, in physical pixels, clear of the frame.
            ratio = equal_blocks(picture, int(title.x * 2) + 4, int(title.y * 2) + 4,
                                 title.width * 2 - 8, title.height * 2 - 8)
            sharp.last = ratio
            return ratio < 0.98
        sharp.last = None
        try:
            wait_until("the title window drawn anew at scale 2", sharp, timeout=5.0)
        except Failure:
            raise Failure(f"the title window is enlarged, not drawn at scale 2: "
                          f"{sharp.last} of its 2x2 blocks are uniform")
        print(f"at scale 2: {sharp.last:.3f} of the title window's 2x2 blocks are uniform")
        title = wait_focused(session, TITLE, "title (after the new scale)")

        # Each window on screen is made anew: the one that had the keyboard must keep it.
        open_level(session, title, CMD_LEVEL1, LEVEL1, "Level 1 (at scale 2)")
        session.type("8")
        wait_focused(session, GAME_OVER, "game-over (at scale 2)")
        set_scale(session, 1)
        wait_window(session, LEVEL1, "dead Level 1 (after the scale went back to 1)")
        wait_focused(session, GAME_OVER, "game-over (after the scale went back to 1)")
        time.sleep(SETTLE)
        wait_focused(session, GAME_OVER, "game-over (a moment after the scale went back to 1)")
        session.key("Return")  # EXIT TO TITLE has the focus
        title = wait_focused(session, TITLE, "title (after Enter on the rescaled game-over)")
        click(session, title, CMD_EXIT)
        if wait_exit(game, EXIT_SECONDS) is None:
            raise Failure("zorvik did not end after Exit")
    finally:
        stop(game)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("check", choices=["walk", "exit", "rescale"])
    parser.add_argument("launches", nargs="?", type=int, default=10)
    parser.add_argument("--csd", action="store_true",
                        help="have Qt draw the decorations instead of sway")
    parser.add_argument("--stock", action="store_true",
                        help="keep sway's own ways: the keyboard follows the pointer, and a "
                             "client's request to activate a window only marks it urgent")
    args = parser.parse_args()
    config = ["default_border normal"]
    if not args.stock:
        # The keyboard goes where the player clicks, not where the pointer rests, and sway
        # grants a client's request to activate one of its windows.
        config += ["focus_follows_mouse no", "focus_on_window_activation focus"]
    if args.csd:
        # sway then tells the client to decorate its windows itself.
        config.append('for_window [app_id="zorvik"] border csd')
    try:
        session = SwaySession(args.zorvik, config)
    except Unavailable as reason:
        skip(reason)
    try:
        if args.check == "walk":
            walk(session, args.csd)
        elif args.check == "exit":
            exits(session, args.launches)
        else:
            rescale(session)
    except (Failure, subprocess.TimeoutExpired) as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        session.close()
    print(f"wayland {args.check}{' (client-side decorations)' if args.csd else ''} passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
