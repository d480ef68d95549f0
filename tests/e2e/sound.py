#!/usr/bin/env python3
"""Sound by ear in real windows, through a real sound server of the test's own (PulseAudio or
PipeWire, see zorvik_e2e/sound_server.py) with a null sink, whose monitor is recorded while
zorvik --sound plays Level 1 on "easy".

While the hero stands still, the Googas' cues are heard, off to one side, their balance
between the speakers changing as they patrol; a typed step is heard, centred, within a bound
of the key; a deadly step is followed by the death cue. The game finds the server in its
runtime folder, as on a desktop, and leaves its HOME empty (no cookie written).

Then, with no sound server at all, zorvik --sound still starts and plays, and says in exactly
one line on stderr that sound is off; and so it does when the server ends while it plays. A
game without sound has not loaded the sound server's client library; S on a level loads it.

Skipped (status 77) where the sound server cannot start. Run it inside xvfb-run; it starts
openbox itself. With --report the key-to-cue latency is printed as a figure.
"""

import argparse
import math
import os
import sys
import tempfile
import time

from zorvik_e2e.designs import GAME_OVER
from zorvik_e2e.failure import Failure, skip, verdict
from zorvik_e2e.real_game import start_game, stop_game
from zorvik_e2e.sound_server import (RATE, SAYS_LOST, Recording, SoundServer, Unavailable,
                                     player_env)
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_input import type_text
from zorvik_e2e.x_windows import wait_window

BLOCK = RATE // 100  # 10 ms
AUDIBLE = 300  # RMS of 16-bit samples: well above silence (0), well below any cue
LOUD = 2500  # a cue at the hero's own place; the Googas are further off and quieter
# Loose, for a shared machine; the figure itself is the benchmark's.
LATENCY_BOUND_S = 0.25
GOOGAS_LISTENED_S = 2.5
# From (500, 500): "2" onto imgGem at (500, 1000), then "6" to (1000, 1000); later "66" and
# "8" onto Barrier(55), as in the test of side effects. No Googa comes near.
STEP = "2"


def blocks(frames, first, last):
    """(frame, rms left, rms right) of each 10 ms block in [first, last)."""
    out = []
    for start in range(first, min(last, len(frames)) - BLOCK + 1, BLOCK):
        part = frames[start:start + BLOCK]
        left = math.sqrt(sum(l * l for l, _ in part) / BLOCK)
        right = math.sqrt(sum(r * r for _, r in part) / BLOCK)
        out.append((start, left, right))
    return out


def balance(left, right):
    return (right - left) / (right + left)


def first_loud_centred(frames, first, last):
    for start, left, right in blocks(frames, first, last):
        if max(left, right) > LOUD and abs(balance(left, right)) < 0.1:
            return start
    return None


def play_with_sound(zorvik, scratch, report):
    server = SoundServer(scratch)
    home = os.path.join(scratch, "home")
    env = player_env(home, server.runtime)
    problems = []
    recording = Recording(server)
    with open(os.path.join(scratch, "stderr"), "w+") as stderr:
        game = start_game(zorvik, stderr, env, args=["--sound"])
        try:
            open_level1("easy")
            level_at = time.monotonic()
            time.sleep(GOOGAS_LISTENED_S)
            step_at = time.monotonic()
            type_text(STEP, delay_ms=0)
            time.sleep(0.6)
            type_text("66", delay_ms=150)
            time.sleep(0.5)
            die_at = time.monotonic()
            type_text("8", delay_ms=0)
            wait_window(GAME_OVER, "game-over")
            time.sleep(1.0)
        finally:
            stop_game(game)
            recording.stop()
            latency = server.monitor_latency_s()
            server.close()
        stderr.seek(0)
        said = stderr.read()
    if "sound is off" in said:
        problems.append(f"with a sound server, the game said: {said.strip()}")
    frames = recording.frames()

    googas = [b for b in blocks(frames, recording.frame_at(level_at + 0.3),
                                recording.frame_at(step_at))
              if max(b[1], b[2]) > AUDIBLE]
    if len(googas) < 10:
        problems.append(f"hardly a Googa heard before the first step: {len(googas)} audible "
                        "blocks of 10 ms")
    else:
        balances = [balance(l, r) for _, l, r in googas]
        print(f"Googas: {len(googas)} audible blocks, balance {min(balances):+.2f} to "
              f"{max(balances):+.2f} (-1 left, +1 right)")
        if max(balances) - min(balances) < 0.1:
            problems.append("the Googas' balance between the speakers never changes")
        if max(abs(b) for b in balances) < 0.1:
            problems.append("the Googas are heard in the middle, never to one side")

    step = first_loud_centred(frames, recording.frame_at(step_at), recording.frame_at(step_at + 1))
    if step is None:
        problems.append("no step heard within a second of the typed step")
    else:
        seconds = recording.time_of(step) - step_at - latency
        print(f"step cue heard {seconds * 1000:.1f} ms after the key (monitor latency "
              f"{latency * 1000:.1f} ms taken off)")
        if report:
            print(f"sound.key_to_cue_ms {seconds * 1000:.1f} ms")
        if seconds > LATENCY_BOUND_S:
            problems.append(f"the step was heard {seconds * 1000:.0f} ms after the key")
    # The death cue is centred and lasts over half a second; the step before it, a fortieth.
    died = blocks(frames, recording.frame_at(die_at), recording.frame_at(die_at + 0.8))
    centred = sum(1 for _, l, r in died if max(l, r) > AUDIBLE and abs(balance(l, r)) < 0.05)
    if centred < 25:
        problems.append(f"no death cue after the deadly step: {centred} centred blocks of 10 ms, "
                        + " ".join(f"{l:.0f}/{r:.0f}" for _, l, r in died))
    left = sorted(os.listdir(home))
    if left:
        problems.append(f"left behind in HOME: {left}")
    return problems


def sound_on_stderr(zorvik, env, stderr_path, play, when, problems):
    """Runs zorvik --sound through `play`, after which it must still run; its stderr lines."""
    with open(stderr_path, "w+") as stderr:
        game = start_game(zorvik, stderr, env, args=["--sound"])
        try:
            play()
            if game.poll() is not None:
                problems.append(f"{when} the game ended ({game.returncode})")
        finally:
            stop_game(game)
        stderr.seek(0)
        return stderr.read().splitlines()


def play_without_server(zorvik, scratch):
    """No server: the game starts, plays, and says once that sound is off."""
    runtime = os.path.join(scratch, "bare-runtime")
    os.makedirs(runtime, mode=0o700)
    home = os.path.join(scratch, "bare-home")
    env = player_env(home, runtime)
    problems = []

    def die():
        open_level1("easy")
        type_text("8", delay_ms=0)
        wait_window(GAME_OVER, "game-over")

    lines = sound_on_stderr(zorvik, env, os.path.join(scratch, "bare-stderr"), die,
                            "without a sound server", problems)
    if len(lines) != 1 or "sound is off" not in lines[0]:
        problems.append(f"without a sound server stderr should be one line saying sound is off, "
                        f"was: {lines}")
    for name in sorted(os.listdir(home)) + sorted(os.listdir(runtime)):
        problems.append(f"without a sound server, left behind: {name}")
    return problems


def sound_libraries(game):
    """The sound server's client libraries that the game has mapped."""
    with open(f"/proc/{game.pid}/maps") as maps:
        return {os.path.basename(line.split()[-1]) for line in maps
                if "/" in line and "pulse" in os.path.basename(line.split()[-1])}


def silent_game_loads_no_sound(zorvik, scratch):
    """A game without sound never loads the sound server's client, nor the codecs it brings."""
    server = SoundServer(os.path.join(scratch, "silent"))
    env = player_env(os.path.join(scratch, "silent-home"), server.runtime)
    problems = []
    try:
        with open(os.path.join(scratch, "silent-stderr"), "w") as stderr:
            game = start_game(zorvik, stderr, env)
            try:
                open_level1("easy")
                silent = sound_libraries(game)
                type_text("s", delay_ms=0)  # sound on
                time.sleep(0.5)
                heard = sound_libraries(game)
            finally:
                stop_game(game)
    finally:
        server.close()
    if silent:
        problems.append(f"a silent game loaded {sorted(silent)}")
    if not heard:
        problems.append("S did not load the sound server's client")
    return problems


def server_goes_away(zorvik, scratch):
    """The server ends while the Googas sound: the game plays on silently and says so once."""
    server = SoundServer(os.path.join(scratch, "leaving"))
    env = player_env(os.path.join(scratch, "leaving-home"), server.runtime)
    problems = []

    def lose_the_server_then_die():
        open_level1("easy")
        time.sleep(1.0)
        server.close()
        time.sleep(0.5)
        type_text(STEP, delay_ms=0)
        time.sleep(0.3)
        type_text("88", delay_ms=150)  # back, then onto Barrier(64)
        wait_window(GAME_OVER, "game-over")

    lines = sound_on_stderr(zorvik, env, os.path.join(scratch, "leaving-stderr"),
                            lose_the_server_then_die, "when the sound server went away",
                            problems)
    if lines != [SAYS_LOST]:
        problems.append(f"when the sound server went away stderr should say so in one line, "
                        f"was: {lines}")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--report", action="store_true", help="print the latency as a figure")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    wm = start_window_manager()
    try:
        with tempfile.TemporaryDirectory() as scratch:
            try:
                problems = play_with_sound(zorvik, scratch, args.report)
            except Unavailable as why:
                skip(why)
            problems += play_without_server(zorvik, scratch)
            problems += server_goes_away(zorvik, scratch)
            problems += silent_game_loads_no_sound(zorvik, scratch)
    except Failure as failure:
        problems = [str(failure)]
    finally:
        stop_window_manager(wm)
    return verdict(problems, "sound")


if __name__ == "__main__":
    sys.exit(main())
