"""A winning route through the whole game, from the solver, and the states its replay passes.

The route is an input log (see docs/proof.md); each event keeps its line as zorvik-solve wrote
it, without the comment, which is also how the test host reports an event it delivered.
"""

import json
import subprocess
from dataclasses import dataclass

from zorvik_e2e.failure import Failure

TOOL_TIMEOUT = 60.0


@dataclass(frozen=True)
class Event:
    time: int
    kind: str  # click, key, close, focus, wait or stall
    window: str  # Form1 to Form7; empty for wait and stall
    detail: str  # the control of a click, the character code of a key
    line: str


def solve(solver, difficulty, path):
    """Writes to `path` the solver's whole game, Levels 1 to 3, at most one key between ticks."""
    result = subprocess.run(
        [solver, "--max-keys=1", f"--out={path}", difficulty, "1", "2", "3"],
        capture_output=True, text=True, timeout=TOOL_TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"zorvik-solve {difficulty} failed: {result.stderr.strip()}")


def read_log(path):
    events = []
    with open(path, encoding="utf-8") as log:
        for text in log:
            line = " ".join(text.split("#", 1)[0].split())
            if not line or line.startswith("zorvik-log "):  # empty, or the format version
                continue
            fields = line.split(" ")
            padded = fields + [""] * (4 - len(fields))
            events.append(Event(int(padded[0]), padded[1], padded[2], padded[3], line))
    return events


def replay_states(replayer, path):
    """The game's state after each event of the log, and once more at the end."""
    result = subprocess.run([replayer, "--trace", path], capture_output=True, text=True,
                            timeout=TOOL_TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"zorvik-replay failed: {result.stderr.strip()}")
    return [json.loads(line) for line in result.stdout.splitlines()]


def first_difference(expected, actual, path=""):
    """Where two states part, as a readable path and both values; None if they are equal."""
    if isinstance(expected, dict) and isinstance(actual, dict):
        for key in list(expected) + [k for k in actual if k not in expected]:
            if key not in expected or key not in actual:
                return f"{path}/{key}: expected {expected.get(key)}, got {actual.get(key)}"
            found = first_difference(expected[key], actual[key], f"{path}/{key}")
            if found:
                return found
        return None
    return None if expected == actual else f"{path}: expected {expected}, got {actual}"
