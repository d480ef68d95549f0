#!/usr/bin/env python3
"""A monkey plays zorvik for a set time: random clicks on the game's windows, random keys,
window-manager close requests and Alt+F4, starting the game again whenever it ends. Every run
must end by itself with status 0 and without a sanitizer report or crash on stderr, and while
it runs it must never leave the player without a window on screen.

Half of the clicks go to random points of a window, half to the middle of one of the buttons
its design has, so the monkey gets past the title window and into the levels; the buttons that
end the game are aimed at less often than the others. When the time is up the monkey ends the
last run as a player could: EXIT GAME, Exit, Back to Title, or steps on a level until the hero
dies. Figures are printed at the end; --seed repeats a monkey's choices.

Run it inside xvfb-run; it starts openbox itself.
"""

import argparse
import collections
import os
import random
import string
import subprocess
import sys
import tempfile
import time

from zorvik_e2e import x_input
from zorvik_e2e.designs import (CMD_BACK, CMD_EXIT, CMD_EXIT_GAME, CMD_EXIT_TO_TITLE,
                                CMD_LEVEL1, CMD_LEVEL2, CMD_LEVEL3, CMD_RETRY, CMD_START,
                                DIFFICULTY_BUTTONS, GAME_OVER, LEVEL1, LEVEL2, LEVEL3, SELECT,
                                TITLE)
from zorvik_e2e.failure import Failure, verdict
from zorvik_e2e.real_game import (CRASH_MARKERS, private_runtime_dir, start_game, stop_game,
                                  wait_exit)
from zorvik_e2e.waiting import wait_until
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.twips import centre
from zorvik_e2e.x_windows import click, visible_windows_of

# Every window of the game the monkey may find on screen, with the buttons of its design and
# how often the monkey aims at each: the buttons that end the game rarely, so that runs last
# long enough to reach the levels.
WINDOW_KINDS = [
    ("title", TITLE, [(CMD_START, 8), (CMD_EXIT, 1)]),
    ("select", SELECT, [(CMD_BACK, 1), (CMD_LEVEL1, 3), (CMD_LEVEL2, 3), (CMD_LEVEL3, 3)]
     + [(box, 2) for box in DIFFICULTY_BUTTONS.values()]),
    ("game-over", GAME_OVER, [(CMD_EXIT_TO_TITLE, 3), (CMD_RETRY, 3), (CMD_EXIT_GAME, 1)]),
    ("Level 1", LEVEL1, []),
    ("Level 2", LEVEL2, []),
    ("Level 3", LEVEL3, []),
]
LEVEL_KINDS = ("Level 1", "Level 2", "Level 3")

STEP_KEYS = "2468"
OTHER_KEYS = ["Return", "space", "Tab", "Escape", "BackSpace", "Left", "Up", "KP_Enter",
              "KP_5", "F1"] + list(string.ascii_letters + "013579")
FIRST_WINDOW_WITHIN = 30.0  # seconds; a sanitizer build starts slowly
STRANDED_AFTER = 5.0  # seconds without a window on screen while the game runs
WIND_DOWN_WITHIN = 30.0  # seconds to end the last run as a player
PAUSE_EVERY = 10  # steps on a level in the wind-down between two presses of P


def kind_of(window):
    """The label, design and buttons of the game window that `window` shows, or None."""
    return next((kind for kind in WINDOW_KINDS if window.fits(kind[1])), None)


def describe(windows):
    return ", ".join(kind_of(w)[0] if kind_of(w) else f"unknown {w.width}x{w.height}"
                     for w in windows) or "nothing"


class Monkey:
    def __init__(self, rng):
        self.rng = rng
        self.actions = collections.Counter()
        self.seen = set()  # the kinds of window the monkey has found on screen

    def act(self, windows):
        self.seen.update(describe([w]) for w in windows)
        kind = self.rng.choices(["click", "type", "close"], weights=[45, 45, 10])[0]
        window = self.rng.choice(windows)
        getattr(self, kind)(window)
        self.actions[kind] += 1

    def click(self, window):
        # A window dragged by its title bar may hang off the screen, where no player clicks:
        # every click lands on the screen.
        width, height = x_input.display_size()
        kind = kind_of(window)
        if kind and kind[2] and self.rng.random() < 0.5:
            _, design, buttons = kind
            boxes, weights = zip(*buttons)
            x, y = window.point(design, *centre(self.rng.choices(boxes, weights=weights)[0]))
            if 0 <= x < width and 0 <= y < height:
                x_input.click_at(x, y)
                return
        x = min(max(window.x + self.rng.randrange(window.width), 0), width - 1)
        y = min(max(window.y + self.rng.randrange(window.height), 0), height - 1)
        x_input.click_at(x, y)

    def type(self, _window):
        # Keys go to whichever window has the focus, as a player's would.
        if self.rng.random() < 0.75:
            steps = "".join(self.rng.choices(STEP_KEYS, k=self.rng.randint(1, 6)))
            x_input.type_text(steps, delay_ms=20)
        else:
            x_input.key(self.rng.choice(OTHER_KEYS))

    def close(self, window):
        # The window manager's close request (WM_DELETE_WINDOW), as from a title bar's close
        # button, or Alt+F4, which openbox turns into the same request for the active window.
        if self.rng.random() < 0.5:
            x_input.request_close(window.wid)
        else:
            x_input.key("alt+F4")


def run_problems(status, stderr_path):
    with open(stderr_path, encoding="utf-8", errors="replace") as stderr:
        text = stderr.read()
    problems = [f"stderr shows a crash or sanitizer report ({marker}):\n{text}"
                for marker in CRASH_MARKERS if marker in text][:1]
    if status != 0:
        problems.append(f"zorvik ended with status {status}")
    return problems


def wait_first_window(game):
    try:
        wait_until("zorvik's first window",
                   lambda: game.poll() is not None or visible_windows_of(game.pid),
                   timeout=FIRST_WINDOW_WITHIN)
    except Failure:
        raise Failure(f"no window of zorvik on screen {FIRST_WINDOW_WITHIN:.0f} s after its "
                      "start") from None


def play_until(game, monkey, deadline):
    """Plays until the game ends or the time is up; True if the game ended."""
    wait_first_window(game)
    bare_since = None
    while time.monotonic() < deadline:
        if game.poll() is not None:
            return True
        windows = visible_windows_of(game.pid)
        if not windows:
            bare_since = bare_since or time.monotonic()
            if time.monotonic() - bare_since > STRANDED_AFTER:
                raise Failure(f"zorvik runs with no window on screen for "
                              f"{STRANDED_AFTER:.0f} s")
            time.sleep(0.05)
            continue
        bare_since = None
        monkey.act(windows)
    return game.poll() is not None


def bring_on_screen(window):
    """A window dragged off the screen by a random drag of its title bar is moved back whole
    before it is used, as a player would; True if it had to be."""
    width, height = x_input.display_size()
    if (window.x >= 0 and window.y >= 0 and window.x + window.width <= width
            and window.y + window.height <= height):
        return False
    x_input.move(window.wid, 0, 0)
    return True


def wind_down(game, rng):
    """Ends the game through its own buttons, or by dying on a level first."""
    ends = [("game-over", CMD_EXIT_GAME), ("title", CMD_EXIT), ("select", CMD_BACK)]
    deadline = time.monotonic() + WIND_DOWN_WITHIN
    steps_in_vain = 0
    while game.poll() is None and time.monotonic() < deadline:
        on_screen = {}
        for window in visible_windows_of(game.pid):
            kind = kind_of(window)
            if kind:
                on_screen[kind[0]] = (window, kind[1])
        end = next(((label, box) for label, box in ends if label in on_screen), None)
        level = next((label for label in LEVEL_KINDS if label in on_screen), None)
        # Windows are centred and may cover one another: the one to use comes to the front
        # first, as a player would bring it there from the taskbar.
        if end:
            window, design = on_screen[end[0]]
            if not bring_on_screen(window):
                x_input.activate(window.wid)
                time.sleep(0.05)
                click(window, design, end[1])
        elif level and not bring_on_screen(on_screen[level][0]):
            window, _ = on_screen[level]
            x_input.activate(window.wid)
            # A click on the board too, as a player whose keys do nothing makes sure the
            # window has them: the window manager may call a window active that Qt does not.
            x_input.click_at(window.x + window.width // 2, window.y + window.height // 2)
            time.sleep(0.05)
            # A random P may have left the level paused, where steps do nothing: P now and
            # then, as a player would, resumes it (or pauses it for the next ten steps).
            steps_in_vain += 1
            x_input.type_text("p" if steps_in_vain % PAUSE_EVERY == 0 else rng.choice(STEP_KEYS))
        time.sleep(0.1)
    status = wait_exit(game, 2.0)
    if status is None:
        raise Failure(f"could not end the game as a player within {WIND_DOWN_WITHIN:.0f} s; "
                      f"on screen: {describe(visible_windows_of(game.pid))}")
    return status


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--seconds", type=float, default=45.0, help="how long the monkey plays")
    parser.add_argument("--seed", type=int, default=None, help="the monkey's random seed")
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.randrange(2**32)
    rng = random.Random(seed)
    monkey = Monkey(rng)
    print(f"monkey seed {seed}, {args.seconds:.0f} s")
    wm = start_window_manager()
    runs = 0
    problems = []
    deadline = time.monotonic() + args.seconds
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
        while not problems and (runs == 0 or time.monotonic() < deadline):
            runs += 1
            stderr_path = os.path.join(scratch, f"stderr-{runs}")
            with open(stderr_path, "w", encoding="utf-8") as stderr:
                game = start_game(args.zorvik, stderr, env)
            try:
                if play_until(game, monkey, deadline):
                    status = game.wait()
                else:
                    status = wind_down(game, rng)
                problems += [f"run {runs}: {p}" for p in run_problems(status, stderr_path)]
            except (Failure, subprocess.TimeoutExpired) as failure:
                problems.append(f"run {runs}: {failure}")
            finally:
                stop_game(game)
        stop_window_manager(wm)
    actions = sum(monkey.actions.values())
    detail = ", ".join(f"{n} {kind}" for kind, n in sorted(monkey.actions.items()))
    print(f"{actions} actions ({detail}) in {runs} runs, {runs - 1} restarts")
    print(f"windows on screen at some point: {'; '.join(sorted(monkey.seen))}")
    return verdict(problems, "monkey", context=f" (seed {seed})")


if __name__ == "__main__":
    sys.exit(main())
