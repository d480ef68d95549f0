"""The ways through the game's real X windows that many tests take, as a player's clicks and
keys."""

from zorvik_e2e.designs import (CMD_LEVEL1, CMD_START, DIFFICULTY_BUTTONS, GAME_OVER, LEVEL1,
                                LEVEL1_BUTTON, SELECT, TITLE)
from zorvik_e2e.twips import inside
from zorvik_e2e.x_input import type_text
from zorvik_e2e.x_windows import click, expect_pixel, wait_active, wait_gone, wait_window


def open_level1(difficulty):
    """From a fresh title window: Start, the difficulty, Level 1. Returns the Level 1 window,
    active and ready for keys."""
    return open_level(difficulty, CMD_LEVEL1, LEVEL1, "Level 1")


def open_level(difficulty, button, design, name):
    """From a fresh title window: Start, the difficulty, then the select window's `button`.
    Returns the level window it opens (`design`, called `name`), active and ready for keys."""
    title = wait_window(TITLE, "title")
    wait_active(title, "title")
    click(title, TITLE, CMD_START)
    select = wait_window(SELECT, "select")
    wait_gone(TITLE, "title")
    click(select, SELECT, DIFFICULTY_BUTTONS[difficulty])
    expect_pixel(None, "select", select, SELECT, inside(CMD_LEVEL1), LEVEL1_BUTTON,
                 "the level buttons after a difficulty")
    click(select, SELECT, button)
    level = wait_window(design, name)
    wait_active(level, name)
    return level


def step_onto_barrier():
    """"8" from the hero's start steps onto a barrier on every level. Returns the game-over
    window, once it is active."""
    type_text("8", delay_ms=0)
    over = wait_window(GAME_OVER, "game-over")
    wait_active(over, "game-over")
    return over
