#!/usr/bin/env python3
"""Orca speaking for real (Speech Dispatcher and espeak-ng into a null sink) while the hero
stands beside Googa 1's loop on Level 1 for three loops: the Googa's coming and going are told
on the game's ticks, not on a key. A newer announcement replaces an older one that is not yet
heard, never waits behind it; the newest is heard; and none is said with the word for its
kind ("notification"). Skipped, with the reason, where Orca, the bus, the X server, the sound
server or the speech server cannot start."""

import os
import sys
import tempfile
import time

from zorvik_e2e.orca_session import (BESIDE_GOOGA1_LOOP, check, game_environment,
                                     open_level1_by_ear, orca_desktop, quiet_start, run_test,
                                     speech_log, walk)
from zorvik_e2e.speech_timeline import announcements, waited_behind

LOOPS_S = 3 * 3.5  # Googa 1 walks its loop in 3.5 s on easy


def seconds_of_day():
    now = time.localtime()
    return now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec + time.time() % 1


def play(zorvik):
    with tempfile.TemporaryDirectory(prefix="zorvik-speech-") as scratch:
        with orca_desktop(scratch) as (log, processes):
            processes.append(quiet_start([zorvik], env=game_environment()))
            log.wait_heard("Start push button.", 0, timeout=20)
            open_level1_by_ear(log)
            walk(log, BESIDE_GOOGA1_LOOP, lambda said: True)
            standing = seconds_of_day()
            time.sleep(LOOPS_S)
            told = announcements(log.lines(), speech_log(scratch), standing)

        texts = [a.text for a in told]
        check(sum("Googa" in t for t in texts) >= 2,
              f"the Googa is told as it passes, loop after loop: {texts}")
        late = waited_behind(told)
        check(not late, "no announcement waits behind an older one: " + "; ".join(
            f"{o.text!r} began {o.began - n.queued:.2f} s after {n.text!r}" for o, n in late))
        check(told[-1].began is not None, f"the newest announcement is heard: {told[-1]}")
        role_words = [s for s in log.spoken() if s.startswith("notification")]
        check(not role_words, f"no announcement is said with its kind: {role_words[:3]}")
        print("What the player heard standing beside the loop:")
        for a in told:
            heard = "replaced" if a.began is None else f"after {a.began - a.came:.2f} s"
            print(f"    {a.text!r}: {heard}")


if __name__ == "__main__":
    sys.exit(run_test(os.path.abspath(__file__), [os.path.abspath(sys.argv[1])], play))
