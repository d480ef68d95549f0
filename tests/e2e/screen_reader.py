#!/usr/bin/env python3
"""Plays Zorvik by ear under the Orca screen reader: title, select (its help and legend read
as it opens, Tab to Easy, Space), Level 1 (a few steps, a gem, the keys that ask about the
board, a pause with the reading cursor), a deadly step, the game-over window and RETRY LEVEL.
pyatspi reads the roles and names of the windows and text boxes; Orca's log tells what was
spoken and which name events were sent. Skipped, with the reason, where Orca or the bus cannot
start."""

import os
import sys
import time

from zorvik_e2e.orca_session import (app_of, check, descendants, frame_named, game_environment,
                                     orca_desktop, press, quiet_start, run_test)
from zorvik_e2e.x_input import key

QUIET = 2.0  # seconds of play in which the windows' names must not be re-sent

TITLE_FRAME = "Zorvik, Title frame."
SELECT_FRAME = "Zorvik, Select level and difficulty frame."
LEVEL1_FRAME = "Level 1 frame."
START = "Row 2, column 2. up wall, down gem, left wall, right wall. 5 gems left."
# Orca ends a sentence that has no stop of its own with one. An announcement is said without
# the word for its kind.
ON_GEM = "gem, 4 left. wall down, wall left."
BACK_AT_START = "wall up, wall left, wall right."
# The keys for playing by ear, in turn, and what each says back at the start after the first gem.
QUESTIONS = [("w", "Row 2, column 2."),
             ("a", "up wall, down nothing, left wall, right wall."),
             ("g", "4 gems left."),
             ("d", "door hidden."),
             ("r", "door hidden."),
             ("p", "Paused."),
             ("Up", "wall, row 1, column 2."),
             ("Down", "you, row 2, column 2."),
             ("Down", "nothing, row 3, column 2."),
             ("minus", "Speed 0.75."),
             ("plus", "Speed 1."),
             ("p", "Resumed."),
             ("Pause", "Paused."),
             ("Left", "wall, row 2, column 1."),
             ("Right", "you, row 2, column 2."),
             ("Pause", "Resumed."),
             ("equal", "Speed 1.")]
HELP = ("To play Zorvik make sure you have numlock on. You use the num keys 8, 4, 6, 2 for "
        "movement. Move around and collect the purple gems then go for the orange door to "
        "finish a level. Don't touch the walls or you will die. Don't touch the red doors "
        "either.")
LEGEND = ("Your Guy: yellow circle. Googa: dark circle. Gem: pink rounded square. "
          "Door: orange square. Wall: blue square.")


def board_news(log, since, presented=()):
    """What was said since `since` beyond the lines of a window's own presentation (each once)."""
    said = log.spoken(since)
    for line in presented:
        if line in said:
            said.remove(line)
    return said


def play(zorvik):
    import pyatspi

    with orca_desktop() as (log, processes):
        processes.append(quiet_start([zorvik], env=game_environment()))

        # Which screen is this: each window a frame named for its caption and its screen.
        log.wait_heard(TITLE_FRAME, 0, timeout=20)
        log.wait_heard("Start push button.", 0)
        app = app_of(pyatspi, "zorvik")
        title = frame_named(app, "Zorvik, Title")
        check(title.getRole() == pyatspi.ROLE_FRAME, "the title window is a frame")

        # Tab goes from button to button, never to the bare window.
        for heard in ("Exit push button.", "Start push button."):
            since = press(log, "Tab", heard)
            check(TITLE_FRAME not in log.spoken(since), f"Tab to {heard!r} without the window")

        # The text boxes, which Tab never reaches, are read whole as the window opens.
        since = press(log, "Return", SELECT_FRAME)
        log.wait_heard(f"{HELP} {LEGEND}", since)
        select = frame_named(app, "Zorvik, Select level and difficulty")
        boxes = {child.name: child for child in descendants(select)
                 if child.getRole() == pyatspi.ROLE_TEXT}
        check({"Help", "Legend", "Difficulty"} <= set(boxes),
              f"the select window's text boxes are named: {sorted(boxes)}")
        check(boxes["Legend"].description == LEGEND, "the legend says what each picture is")

        # The difficulty's confirmation is heard though the focus stays on the button.
        press(log, "Tab", "Easy push button.")
        press(log, "space", "Easy!")
        for heard in ("Level 3 push button.", "Level 2 push button.", "Back to Title push button.",
                      "Level 1 push button."):
            since = press(log, "shift+Tab", heard)
            check(SELECT_FRAME not in log.spoken(since),
                  f"shift+Tab to {heard!r} without the window")

        # The board: where the hero is and what lies around, after each step; nothing for a key
        # that moves nothing.
        since = press(log, "Return", LEVEL1_FRAME)
        log.wait_heard("Board canvas.", since)
        log.wait_heard(START, since)
        level = frame_named(app, "Level 1")
        check(level.getRole() == pyatspi.ROLE_FRAME, "the Level 1 window is a frame")

        quiet = log.mark()
        time.sleep(QUIET)
        events = log.name_events(quiet)
        check(not events, f"no name events while Level 1 runs: {events[:5]}")

        press(log, "2", ON_GEM)
        press(log, "8", BACK_AT_START)
        since = log.mark()
        key("5")
        time.sleep(1.0)
        check(not board_news(log, since), f"a key that moves nothing says nothing: "
                                          f"{board_news(log, since)}")

        # Plain letters, Pause, the arrows, minus, plus and = pass Orca (on its Desktop layout,
        # which keeps the keypad) and are answered at once; the hero stays where it is.
        for name, heard in QUESTIONS:
            press(log, name, heard)
        since = log.mark()
        key("o")
        log.wait_until_spoken(lambda said: said.startswith("Googa 1: "), since, "the Googas")
        since = log.mark()
        key("h")
        log.wait_until_spoken(lambda said: said.startswith("8 up, 2 down"), since,
                              "the keys' help")
        press(log, "w", "Row 2, column 2.")

        # Death: the game-over window opens as an alert and its message is heard.
        since = press(log, "6", "alert Zorvik, Game over.")
        log.wait_heard("EXIT TO TITLE push button.", since)
        message = [s for s in log.spoken(since) if "GAME OVER" in s and "Back Luck" in s]
        check(message, f"the game-over message is heard: {message}")
        game_over = frame_named(app, "Zorvik, Game over")
        check(game_over.getRole() == pyatspi.ROLE_ALERT, "the game-over window is an alert")

        quiet = log.mark()
        time.sleep(QUIET)
        events = log.name_events(quiet)
        check(not events, f"no name events while the death sequence runs: {events[:5]}")

        since = press(log, "Tab", "RETRY LEVEL push button.")
        check("alert Zorvik, Game over." not in log.spoken(since), "Tab without the bare window")

        # A retried level is read out once, as its board takes the focus.
        since = press(log, "Return", LEVEL1_FRAME)
        log.wait_heard(START, since)
        time.sleep(1.0)
        presented = (LEVEL1_FRAME, "Board canvas.", START)
        check(not board_news(log, since, presented),
              f"the retried level's board is not announced twice: "
              f"{board_news(log, since, presented)}")

        print("What the player heard:")
        for line in log.spoken():
            print(f"    {line}")


if __name__ == "__main__":
    sys.exit(run_test(os.path.abspath(__file__), [os.path.abspath(sys.argv[1])], play))
