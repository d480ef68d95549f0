"""How a real-window test fails, and how it says it cannot run here."""

import sys

SKIPPED = 77  # the exit status CTest is told to count as a skip


class Failure(Exception):
    """A check that did not hold, or a step that could not be taken; the test prints it."""


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)
