"""Instructions that callgrind counts while one function of a program runs."""

import os
import re
import subprocess
import tempfile


def instructions_in(args, function):
    """The instructions run inside `function` (a callgrind pattern) in a run of `args`."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--collect-atstart=no",
                        f"--toggle-collect={function}", f"--callgrind-out-file={out}", *args],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(out) as f:
            return int(re.search(r"^summary: (\d+)", f.read(), re.M).group(1))
