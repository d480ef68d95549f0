"""The real zorvik in an X server with openbox: starting and stopping it, finding the windows
it has on screen, and the clicks that take a fresh game to Level 1."""

import os
import subprocess

import layout
from playthrough import (CMD_EASY, CMD_LEVEL1, CMD_START, LEVEL1, LEVEL1_BUTTON, SELECT, TITLE,
                         Window, click, expect_pixel, inside, run, wait_active, wait_gone,
                         wait_window)

# The difficulty buttons of the select window, as Left, Top, Width, Height in twips.
DIFFICULTY_BUTTONS = {
    "easy": CMD_EASY,
    "moderate": layout.control("Form4", "cmdModerate"),
    "hard": layout.control("Form4", "cmdHard"),
    "insane": layout.control("Form4", "cmdInsane"),
}

# Words that only a sanitizer report or a crash puts on stderr.
CRASH_MARKERS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                 "runtime error:", "Segmentation fault", "Aborted", "terminate called")


def private_runtime_dir(parent):
    """A runtime directory of our own, so Qt does not warn on stderr about a missing one."""
    path = os.path.join(parent, "runtime")
    os.makedirs(path, mode=0o700, exist_ok=True)
    return path


def start_game(zorvik, stderr, env=None, prefix=()):
    """Starts zorvik (behind `prefix`, e.g. a tracer), its stderr going to the file `stderr`."""
    return subprocess.Popen([*prefix, zorvik], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=stderr, env=env)


def wait_exit(game, seconds):
    """The exit status of `game` once it has ended, or None if it still runs after `seconds`."""
    try:
        return game.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def stop_game(game):
    if game.poll() is None:
        game.kill()
        game.wait()


def visible_windows_of(pid):
    """The windows of process `pid` that are on screen now, with their geometry."""
    out = run("xdotool", "search", "--onlyvisible", "--pid", str(pid)).stdout
    windows = []
    for wid in out.split():
        try:
            window = Window(wid)
        except (KeyError, ValueError):
            continue  # gone between the search and the query
        if window.viewable:
            windows.append(window)
    return windows


def open_level1(difficulty):
    """From a fresh title window: Start, the difficulty, Level 1. Returns the Level 1 window,
    active and ready for keys."""
    title = wait_window(TITLE, "title")
    wait_active(title, "title")
    click(title, TITLE, CMD_START)
    select = wait_window(SELECT, "select")
    wait_gone(TITLE, "title")
    click(select, SELECT, DIFFICULTY_BUTTONS[difficulty])
    expect_pixel(None, "select", select, SELECT, inside(CMD_LEVEL1), LEVEL1_BUTTON,
                 "the Level 1 button after a difficulty")
    click(select, SELECT, CMD_LEVEL1)
    level = wait_window(LEVEL1, "Level 1")
    wait_active(level, "Level 1")
    return level
