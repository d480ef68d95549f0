#!/usr/bin/env python3
"""The sound server restarted under a playing game, and started after it, as a desktop restarts
its server: a server of the test's own (PulseAudio or PipeWire, see zorvik_e2e/sound_server.py)
with a null sink, whose monitor is recorded while zorvik --sound stands on Level 1 on "easy",
the Googas sounding, and no key is pressed.

- The server stops: the game plays on and says once on stderr that the server went away. It
  starts again on the same socket: within 3 s of its answering the Googas are heard again, and
  the game says once that sound is back on.
- A game started where no server runs says that sound is off; a server that starts later is
  heard within 3 s of its answering, and the game says once that sound is back on.

What S says where no server runs is spoken text, which this test cannot hear without a screen
reader: the ui tests check it.

Skipped (status 77) where the sound server cannot start. Run it inside xvfb-run; it starts
openbox itself.
"""

import argparse
import os
import sys
import tempfile
import time

from zorvik_e2e.failure import Failure, skip, verdict
from zorvik_e2e.listening import Ear
from zorvik_e2e.real_game import start_game, stop_game
from zorvik_e2e.sound_server import (SAYS_BACK, SAYS_LOST, Recording, SoundServer, Unavailable,
                                     player_env)
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

BACK_WITHIN_S = 3.0
LISTENED_S = 1.5  # the Googas sound several times a second on "easy"
NOTICED_S = 1.0  # for the game to see its connection end


def first_heard(server, seconds, since):
    """Records the sink's monitor until `seconds` after `since`; the heard time of the first
    sound's onset at or after `since`, or None; and the heard time of the recording's start."""
    recording = Recording(server)
    time.sleep(max(0.0, since + seconds - time.monotonic()))
    recording.stop()
    ear = Ear(recording)
    ear.poll()
    return next((onset for onset in ear.onsets if onset >= since), None), ear.times[0]


def lines_of(path):
    with open(path) as f:
        return f.read().splitlines()


def heard_back(server, when, problems):
    """Starts the server again; the Googas must be heard within BACK_WITHIN_S of its answering."""
    server.start()
    ready = time.monotonic()
    heard, sink_sounds = first_heard(server, BACK_WITHIN_S + 0.5, ready)
    # Counted from the server's answering, though its sink may give no sound before it has
    # rendered its first block (see Recording).
    print(f"{when}: its sink gave sound {sink_sounds - ready:.2f} s after it answered")
    if heard is None or heard - ready > BACK_WITHIN_S:
        problems.append(f"{when}: nothing heard within {BACK_WITHIN_S:.0f} s of the server "
                        "answering again")
    else:
        print(f"{when}: heard {heard - ready:.2f} s after the server answered again")


def on_level1(zorvik, server, scratch, name, play):
    """zorvik --sound on Level 1, through `play`, after which it must still run; its stderr
    lines, and the problems found."""
    env = player_env(os.path.join(scratch, f"{name}-home"), server.runtime)
    stderr_path = os.path.join(scratch, f"{name}-stderr")
    problems = []
    with open(stderr_path, "w") as stderr:
        game = start_game(zorvik, stderr, env, args=["--sound"])
        try:
            open_level1("easy")
            play(lambda: lines_of(stderr_path), problems)
            if game.poll() is not None:
                problems.append(f"{name}: the game ended ({game.returncode})")
        finally:
            stop_game(game)
    return lines_of(stderr_path), problems


def restarted_while_playing(zorvik, scratch):
    server = SoundServer(os.path.join(scratch, "restarted"))
    when = "the server restarted"

    def play(said, problems):
        if first_heard(server, LISTENED_S, time.monotonic()) is None:
            problems.append(f"{when}: no Googa heard before the server stopped")
        server.stop()
        time.sleep(NOTICED_S)
        lost = said()
        if lost != [SAYS_LOST]:
            problems.append(f"{when}: {NOTICED_S:.0f} s after it stopped, stderr should be "
                            f"{[SAYS_LOST]}, was: {lost}")
        heard_back(server, when, problems)

    try:
        lines, problems = on_level1(zorvik, server, scratch, "restarted", play)
    finally:
        server.close()
    if lines != [SAYS_LOST, SAYS_BACK]:
        problems.append(f"{when}: stderr should be {[SAYS_LOST, SAYS_BACK]}, was: {lines}")
    return problems


def started_after_the_game(zorvik, scratch):
    server = SoundServer(os.path.join(scratch, "later"))
    server.stop()  # its runtime folder stays, empty of its socket, as before a desktop starts it
    when = "the server started after the game"

    def play(said, problems):
        time.sleep(NOTICED_S)
        heard_back(server, when, problems)

    try:
        lines, problems = on_level1(zorvik, server, scratch, "later", play)
    finally:
        server.close()
    if len(lines) != 2 or "sound is off" not in lines[0] or lines[1] != SAYS_BACK:
        problems.append(f"{when}: stderr should say that sound is off, then {SAYS_BACK!r}, "
                        f"was: {lines}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            try:
                problems = restarted_while_playing(zorvik, scratch)
            except Unavailable as why:
                skip(why)
            problems += started_after_the_game(zorvik, scratch)
    except Failure as failure:
        problems = [str(failure)]
    finally:
        stop_window_manager(wm)
    return verdict(problems, "sound restart")


if __name__ == "__main__":
    sys.exit(main())
