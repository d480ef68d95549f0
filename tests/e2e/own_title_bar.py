#!/usr/bin/env python3
"""The title bar the game draws itself under openbox, clicked and dragged with real input on
Level 1. A click that is only a click must leave openbox out of it: no move that follows the
pointer once the button is up, the level still active, and the keys typed next reaching the
level. Clicked back to back, and with the game stopped (SIGSTOP) for 200 ms across a 90 ms
click, several rounds each. A real drag past the drag distance still moves the window, and
leaves nothing behind: the pointer moved after it moves nothing, the keys reach the level, and
a click after it is a click.

The keys are "2" and "8": from the hero's start (1, 1) down onto the gem at (1, 2) and back,
each seen as the hero's colour on its cell.

Run it inside xvfb-run; it starts openbox itself.
"""

import argparse
import os
import shutil
import signal
import sys
import tempfile
import time

from zorvik_e2e import x_input
from zorvik_e2e.designs import HERO_YELLOW, LEVEL1
from zorvik_e2e.failure import Failure, skip, verdict
from zorvik_e2e.real_game import private_runtime_dir, start_game, stop_game
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_windows import Screen, Window, expect_pixel

ROUNDS = 3  # of each kind of click
STALL = 0.2  # seconds the game is stopped across a click
HELD = 0.09  # seconds between press and release in a stalled click
SETTLE = 0.3  # seconds for the game and openbox to take in a click or a move
NUDGE = (40, 30)  # how far the pointer goes after a click, in pixels
DRAG = (80, 50)  # a drag on the bar, well past the drag distance
DRAG_STEPS = 10
# Where the hero stands after each key, in twips: the middle of its cell.
STEPS = (("2", (750, 1250), "the hero on the gem's cell (1, 2) after 2"),
         ("8", (750, 750), "the hero back on its start (1, 1) after 8"))


def bar_middle(level):
    level = Window(level.wid)  # where it is now
    return level, (level.x + level.width // 2, level.y + level.bar_for(LEVEL1) // 2)


def back_to_back(game, at):
    x_input.press_and_release_at(*at)


def stalled(game, at):
    """Press and release while the game is stopped, as a game busy for a moment takes them."""
    x_input.move_pointer(*at)
    os.kill(game.pid, signal.SIGSTOP)
    stopped = time.monotonic()
    try:
        x_input.left_button(True)
        time.sleep(HELD)
        x_input.left_button(False)
        time.sleep(max(0.0, STALL - (time.monotonic() - stopped)))
    finally:
        os.kill(game.pid, signal.SIGCONT)


def drag(at):
    x_input.move_pointer(*at)
    x_input.left_button(True)
    for i in range(1, DRAG_STEPS + 1):
        time.sleep(0.02)
        x_input.move_pointer(at[0] + DRAG[0] * i // DRAG_STEPS, at[1] + DRAG[1] * i // DRAG_STEPS)
    time.sleep(0.1)
    x_input.left_button(False)


def left_alone(level, what):
    """Problems if openbox still moves the level with the button up, or it is not active."""
    problems = []
    before = Window(level.wid)
    x_input.move_pointer(before.x + before.width // 2 + NUDGE[0],
                         before.y + before.height // 2 + NUDGE[1])
    time.sleep(SETTLE)
    after = Window(level.wid)
    if (after.x, after.y) != (before.x, before.y):
        problems.append(f"{what}: the window follows the pointer with the button up, from "
                        f"{before.x},{before.y} to {after.x},{after.y}")
    if x_input.active_window() != level.wid:
        problems.append(f"{what}: the level is no longer the active window")
    return problems


def keys_reach(level, what):
    for name, cell, effect in STEPS:
        x_input.key(name)
        try:
            expect_pixel(None, what, Window(level.wid), LEVEL1, cell, HERO_YELLOW, effect)
        except Failure as failure:
            return [f"{what}: {failure}: the key did not reach the level"]
    return []


def recover(level):
    """After a failed round: Escape ends whatever holds the keyboard, as a player would press
    it, and the hero goes back to its start for the next round."""
    x_input.key("Escape")
    time.sleep(SETTLE)
    level = Window(level.wid)
    if Screen(None, "recover").pixel(level.point(LEVEL1, *STEPS[0][1])) == HERO_YELLOW:
        x_input.key(STEPS[1][0])


def click_round(game, level, click, what):
    level, at = bar_middle(level)
    click(game, at)
    time.sleep(SETTLE)
    # The keys first: a move left running takes them until it ends, and moving the pointer
    # ends no move.
    problems = keys_reach(level, what) + left_alone(level, what)
    if problems:
        recover(level)
    return problems


def drag_round(game, level):
    level, at = bar_middle(level)
    drag(at)
    time.sleep(SETTLE)
    moved = Window(level.wid)
    dx, dy = moved.x - level.x, moved.y - level.y
    # Openbox moves it from where the move was asked, a drag distance into the drag.
    if dx < DRAG[0] // 2 or dy < DRAG[1] // 2:
        return [f"a drag of {DRAG} on the bar moved the window by ({dx}, {dy})"]
    print(f"drag of {DRAG} px on the bar: the window moved by ({dx}, {dy})")
    return (keys_reach(moved, "after the drag") + left_alone(moved, "after the drag")
            + click_round(game, moved, back_to_back, "a click after the drag"))


def play(zorvik, env):
    problems = []
    game = start_game(zorvik, None, env)
    try:
        level = open_level1("easy")
        expect_pixel(None, "start", level, LEVEL1, STEPS[1][1], HERO_YELLOW,
                     "the hero on its start (1, 1)")
        for name, click in (("back to back", back_to_back), ("stalled", stalled)):
            failed = 0
            for n in range(1, ROUNDS + 1):
                found = click_round(game, level, click, f"{name} click {n}")
                failed += bool(found)
                problems += found
            print(f"{name} click on the bar: {ROUNDS - failed} of {ROUNDS} rounds left the "
                  f"keyboard with the level")
        problems += drag_round(game, level)
    finally:
        stop_game(game)
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    args = parser.parse_args()
    if shutil.which("openbox") is None:
        skip("openbox is not installed (scripts/setup installs it)")
    wm = start_window_manager("openbox")
    try:
        with tempfile.TemporaryDirectory() as scratch:
            env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
            problems = play(os.path.abspath(args.zorvik), env)
    except Failure as failure:
        problems = [str(failure)]
    finally:
        stop_window_manager(wm)
    return verdict(problems, "own_title_bar")


if __name__ == "__main__":
    sys.exit(main())
