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

from zorvik_e2e.designs import (BOARD_GREEN, CMD_EASY, CMD_EXIT, CMD_EXIT_TO_TITLE, CMD_LEVEL1,
                                CMD_RETRY, CMD_START, GAME_OVER, HERO_YELLOW, LEVEL1,
                                LEVEL1_BUTTON, LEVEL1_MARKER, PALETTE, SELECT, SELECT_BACK,
                                TITLE, TITLE_BACK)
from zorvik_e2e.failure import Failure
from zorvik_e2e.twips import inside
from zorvik_e2e.waiting import TIMEOUT
from zorvik_e2e.walks import step_onto_barrier
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_windows import Screen, click, expect_pixel, wait_active, wait_gone, wait_window


def die_on_barrier(window, shots, label):
    """From the hero's start (500, 500), "8" steps onto Barrier(64) on cell (1, 0)."""
    over = step_onto_barrier()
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
        stop_window_manager(wm)
    print("playthrough passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
