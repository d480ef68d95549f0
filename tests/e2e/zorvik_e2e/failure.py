"""How a real-window test fails, and how it says it cannot run here."""

import sys

SKIPPED = 77  # the exit status CTest is told to count as a skip


class Failure(Exception):
    """A check that did not hold, or a step that could not be taken; the test prints it."""


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)


def verdict(problems, name):
    """Prints each problem found, or that the test named `name` passed; the exit status."""
    for problem in problems:
        print(f"FAILED: {problem}", file=sys.stderr)
    if problems:
        return 1
    print(f"{name} passed")
    return 0
