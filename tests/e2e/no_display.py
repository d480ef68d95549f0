#!/usr/bin/env python3
"""Without a display to draw on, zorvik says so in one line on stderr and fails cleanly with
status 1: no abort, no core dump, no Qt backtrace. Both with no display named at all and with
DISPLAY naming an X server that is not there."""

import os
import subprocess
import sys

from zorvik_e2e.failure import verdict

CASES = {
    "no display named": {},
    "DISPLAY naming no server": {"DISPLAY": ":93"},
    "X11 asked for, DISPLAY naming no server": {"DISPLAY": ":93", "QT_QPA_PLATFORM": "xcb"},
}


def main():
    bare = {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    problems = []
    for what, extra in CASES.items():
        result = subprocess.run([sys.argv[1]], env=dict(bare, **extra), capture_output=True,
                                text=True, timeout=20)
        lines = result.stderr.splitlines()
        if result.returncode != 1:
            problems.append(f"{what}: exit status {result.returncode}, expected 1")
        if len(lines) != 1 or "display" not in lines[0]:
            problems.append(f"{what}: stderr should be one line about the display, was: "
                            f"{result.stderr!r}")
        if result.stdout:
            problems.append(f"{what}: nothing belongs on stdout, found: {result.stdout!r}")
    return verdict(problems, "no_display")


if __name__ == "__main__":
    sys.exit(main())
