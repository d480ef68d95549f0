"""How a real-window test fails, and how it says it cannot run here."""

import sys

SKIPPED = 77  # the exit status CTest is told to count as a skip


class Failure(Exception):
    """A check that did not hold, or a step that could not be taken; the test prints it."""


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIPPED)


def verdict(problems, name, skipped=(), cases=0, context=""):
    """Prints each problem found (each followed by `context`, such as a seed), or which of the
    `cases` cases were `skipped`, or that the test named `name` passed; the exit status."""
    for problem in problems:
        print(f"FAILED: {problem}{context}", file=sys.stderr)
    if problems:
        return 1
    if skipped:
        print(f"{name} skipped {len(skipped)} of {cases} cases: {', '.join(skipped)}")
        return SKIPPED
    print(f"{name} passed")
    return 0
