#!/usr/bin/env python3
"""Without any display, zorvik says so in one line on stderr and fails cleanly: no abort, no
core dump, no Qt backtrace."""

import os
import subprocess
import sys


def main():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([sys.argv[1]], env=env, capture_output=True, text=True, timeout=20)
    lines = result.stderr.splitlines()
    problems = []
    if result.returncode <= 0:
        problems.append(f"exit status {result.returncode}, expected a failure status")
    if len(lines) != 1 or "display" not in lines[0]:
        problems.append(f"stderr should be one line about the display, was: {result.stderr!r}")
    if result.stdout:
        problems.append(f"nothing belongs on stdout, found: {result.stdout!r}")
    for p in problems:
        print(f"FAILED: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
