#!/usr/bin/env python3
"""Walks Level 1 to its door by ear under the Orca screen reader.

The route is the solver's, at most one key between two ticks, typed into zorvik-testhost (the
game's real windows on a clock this script steps) as real X input, each key at its own time. After every step Orca must
say the short step text (the sides that hold something, after the gem just taken), and the
position key must then say the hero's new row and column, as the game's state has them; at the
end Level 1 closes and
Level 2 is heard opening. Prints every line the player heard. Skipped, with the reason, where
Orca or the bus cannot start."""

import os
import re
import subprocess
import sys
import tempfile

from zorvik_e2e.designs import CMD_EASY, CMD_LEVEL1, CMD_START, LEVEL1, SELECT, TITLE
from zorvik_e2e.failure import Failure
from zorvik_e2e.orca_session import WAIT, check, game_environment, orca_desktop, run_test
from zorvik_e2e.route import read_log
from zorvik_e2e.stepped_host import SteppedHost
from zorvik_e2e.waiting import wait_until
from zorvik_e2e.x_input import key
from zorvik_e2e.x_windows import Window, click, wait_active, wait_window

CELL = 500  # twips
BUTTONS = {("Form3", "cmdStart"): (TITLE, CMD_START),
           ("Form4", "cmdEasy"): (SELECT, CMD_EASY),
           ("Form4", "cmdLevel1"): (SELECT, CMD_LEVEL1)}
KEYS = {"50": "2", "52": "4", "54": "6", "56": "8"}
THING = r"(?:door|gem|Googa|red door|wall)(?: and (?:door|gem|Googa|red door|wall))*"
SIDES = rf"(?:clear|{THING} (?:up|down|left|right)(?:, {THING} (?:up|down|left|right))*)"
# Orca ends a sentence that has no stop of its own with one.
STEP = re.compile(rf"(?:gem, (\d+) left\. )?{SIDES}(?:\. door shown, .*)?\.")


def solver_route(solver, folder):
    path = os.path.join(folder, "level1.log")
    subprocess.run([solver, "--max-keys=1", f"--out={path}", "easy", "1"], check=True,
                   capture_output=True, timeout=60)
    return read_log(path)


def gems_left(state):
    pieces = state["windows"]["Form1"]["pieces"]
    return sum(1 for name, p in pieces.items() if name.startswith("imgGem") and p["visible"])


def said_step(gems_before, gems_after):
    """The short step text, naming the gem taken by this step, if any."""
    def check_step(said):
        m = STEP.fullmatch(said)
        if not m:
            return False
        taken = m.group(1)
        return (taken is None) if gems_after == gems_before else taken == str(gems_after)
    return check_step


def hero_cell(state):
    hero = state["windows"]["Form1"]["pieces"]["imgZor"]
    return int(hero["top"] // CELL) + 1, int(hero["left"] // CELL) + 1


def wait_for_step(host, before, line):
    def moved():
        cell = hero_cell(host.state())
        return cell if cell != before else None
    try:
        return wait_until(f"'{line}' to move the hero", moved, WAIT)
    except Failure:
        raise Failure(f"'{line}' did not move the hero") from None


def walk(host_path, solver):
    with tempfile.TemporaryDirectory() as folder:
        events = solver_route(solver, folder)
    os.environ.update(game_environment())
    with orca_desktop() as (log, _):
        host = SteppedHost(host_path)
        try:
            steps = 0
            for event in events:
                host.step(event.time)
                if event.kind == "click":
                    design, box = BUTTONS[(event.window, event.detail)]
                    window = wait_window(design, event.window)
                    wait_active(window, event.window)
                    click(Window(window.wid), design, box)
                    host.expect_delivery(event.line)
                elif event.kind == "key":
                    if steps == 0:
                        wait_active(wait_window(LEVEL1, "Level 1"), "Level 1")
                    since = log.mark()
                    state = host.state()
                    before, gems = hero_cell(state), gems_left(state)
                    key(KEYS[event.detail])
                    # Under a screen reader Qt hands a key on only once the reader has let it
                    # pass, as an event of its own making, which the host does not report: the
                    # step shows in the state instead. The clock stands still until it does.
                    row, column = wait_for_step(host, before, event.line)
                    log.wait_until_spoken(said_step(gems, gems_left(host.state())), since,
                                          f"the step text after '{event.line}'")
                    since = log.mark()
                    key("w")
                    log.wait_heard(f"Row {row}, column {column}.", since)
                    steps += 1
            since = log.mark()
            now = events[-1].time
            while host.state()["windows"]["Form1"]["state"] != "closed":
                if now > events[-1].time + 1000:
                    raise Failure("Level 1 is still open a second after the last step")
                now += 50
                host.step(now)
            log.wait_heard("Level 2 frame.", since)
            check(steps > 0, f"Level 1 walked to its door by ear in {steps} steps")
        finally:
            host.stop()
        print("What the player heard:")
        for line in log.spoken():
            print(f"    {line}")


if __name__ == "__main__":
    sys.exit(run_test(os.path.abspath(__file__),
                      [os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])], walk))
