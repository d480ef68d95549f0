"""The real zorvik as a process: started with its output where the test wants it, waited for,
stopped."""

import os
import subprocess

# Words that only a sanitizer report or a crash puts on stderr.
CRASH_MARKERS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                 "runtime error:", "Segmentation fault", "Aborted", "terminate called")


def private_runtime_dir(parent):
    """A runtime directory of our own, so Qt does not warn on stderr about a missing one."""
    path = os.path.join(parent, "runtime")
    os.makedirs(path, mode=0o700, exist_ok=True)
    return path


def start_game(zorvik, stderr, env=None, prefix=(), args=()):
    """Starts zorvik (behind `prefix`, e.g. a tracer) with `args`, its stderr going to the file
    `stderr`."""
    return subprocess.Popen([*prefix, zorvik, *args], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, stderr=stderr, env=env)


def wait_exit(game, seconds):
    """The exit status of `game` once it has ended, or None if it still runs after `seconds`."""
    try:
        return game.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        return None


def stop_game(game):
    if game.poll() is None:
        game.kill()
        game.wait()
