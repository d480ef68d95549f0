#!/usr/bin/env python3
"""The real program's command line, with no display at all: --help answers at once with status
0, a speed outside 0.25 to 1 and anything it does not know is refused by name on stderr with status 2."""

import os
import subprocess
import sys

from zorvik_e2e.failure import verdict


def main():
    zorvik = sys.argv[1]
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # (arguments, status, words on stdout, words on stderr)
    cases = [
        (["--help"], 0, ["Usage: zorvik", "--calm", "--sound", "--help"], []),
        (["-h"], 0, ["Usage: zorvik"], []),
        (["--calm", "--help"], 0, ["Usage: zorvik"], []),
        (["--help"], 0, ["--speed X", "0.25 to 1"], []),
        (["--speed", "0.5", "--help"], 0, ["Usage: zorvik"], []),
        (["--speed"], 2, [], ["option '--speed' needs a number from 0.25 to 1"]),
        (["--speed", "2"], 2, [], ["invalid speed '2'", "zorvik --help"]),
        (["--speed", "0.1"], 2, [], ["invalid speed '0.1'"]),
        (["--speed", "half"], 2, [], ["invalid speed 'half'"]),
        (["--speed=nan"], 2, [], ["invalid speed 'nan'"]),
        (["--speed", "--calm"], 2, [], ["invalid speed '--calm'"]),
        (["--fast"], 2, [], ["unknown option '--fast'", "zorvik --help"]),
        (["--calm", "extra"], 2, [], ["unexpected argument 'extra'"]),
        # A known option does not stand in for a display: the usual one-line refusal.
        (["--calm"], 1, [], ["no display found"]),
        (["--speed", "0.25"], 1, [], ["no display found"]),
        (["--speed=1", "--calm"], 1, [], ["no display found"]),
        (["--sound"], 1, [], ["no display found"]),
    ]
    problems = []
    for args, status, out_words, err_words in cases:
        result = subprocess.run([zorvik, *args], env=env, capture_output=True, text=True,
                                timeout=20)
        what = " ".join(args)
        if result.returncode != status:
            problems.append(f"{what}: status {result.returncode}, expected {status}")
        for word in out_words:
            if word not in result.stdout:
                problems.append(f"{what}: {word!r} missing from stdout {result.stdout!r}")
        for word in err_words:
            if word not in result.stderr:
                problems.append(f"{what}: {word!r} missing from stderr {result.stderr!r}")
        if status == 2 and result.stdout:
            problems.append(f"{what}: a refusal wrote to stdout: {result.stdout!r}")
    return verdict(problems, "command_line")


if __name__ == "__main__":
    sys.exit(main())
