"""What sound costs, run inside a virtual display (bench/run starts it), with a sound server of
its own (PulseAudio with a null sink, as the real-window sound test starts it):

- the idle cost of the title window with sound on, where nothing sounds: CPU and wake-ups;
- Level 3 at "insane" with the hero standing still, with and without --sound, one after the
  other in each run: the CPU share of each and the difference;
- from a typed step to the step's first audible sample in the recording of the null sink's
  monitor, less the latency the server reports for that recording. The key's time is taken
  just before xdotool is started, so the figure also holds xdotool's own start: it is an upper
  bound of the time from the game's handling of the key to the sound.
"""

import argparse
import json
import statistics
import sys
import tempfile
import time

from desktop import Desktop, end, usage
from figures import Figure, save
from sessions import BACKGROUND, PROBE_PIXEL
from whole_program import layout_in_pixels
from zorvik_e2e.sound_server import Recording, SoundServer, Unavailable
from zorvik_e2e.x_input import type_text

BLOCK_S = 0.001
LOUD = 2500  # as the real-window sound test: a cue at the hero's own place


def busy(pid, seconds):
    before, started = usage(pid), time.monotonic()
    time.sleep(seconds)
    used, elapsed = usage(pid) - before, time.monotonic() - started
    return used.cpu_ns, used.switches, 100 * used.cpu_ns / 1e9 / elapsed


def launch(desk, zorvik, sound):
    return desk.launch([zorvik, *(["--sound"] if sound else [])], desk.size_of("Form3"),
                       PROBE_PIXEL, BACKGROUND["zorvik"])[0]


def to_level(desk, difficulty, level):
    desk.click("Form3", "cmdStart")
    desk.wait_for("Form4")
    desk.click("Form4", difficulty)
    desk.click("Form4", level)
    desk.wait_for({"cmdLevel1": "Form1", "cmdLevel3": "Form7"}[level])


def idle_title(desk, zorvik, seconds, out):
    process = launch(desk, zorvik, True)
    try:
        time.sleep(1)
        cpu_ns, switches, _ = busy(process.pid, seconds)
        out["idle.title.cpu.sound"].append(cpu_ns / 1e6)
        out["idle.title.wakeups.sound"].append(switches)
    finally:
        end(process)


def level3_insane(desk, zorvik, seconds, out):
    for sound in (False, True):
        process = launch(desk, zorvik, sound)
        try:
            to_level(desk, "cmdInsane", "cmdLevel3")
            time.sleep(1)
            out[f"idle.level3_insane.cpu_share.{'sound' if sound else 'silent'}"].append(
                busy(process.pid, seconds)[2])
        finally:
            end(process)


def first_loud(frames, start):
    step = max(1, int(BLOCK_S * 48000))
    for i in range(start, len(frames) - step, step):
        if max(abs(frames[j][0]) for j in range(i, i + step)) > LOUD:
            return i
    return None


def key_to_cue(desk, zorvik, server, steps, difficulty, name, out):
    recording = Recording(server)
    process = launch(desk, zorvik, True)
    sent = []
    try:
        to_level(desk, difficulty, "cmdLevel1")
        time.sleep(0.5)
        # Down onto imgGem and back, then up and down between the two cells: no Googa comes
        # near, and each step is a loud centred cue.
        for i in range(steps):
            time.sleep(0.3)
            sent.append(time.monotonic())
            type_text("2" if i % 2 == 0 else "8", delay_ms=0)
        time.sleep(0.5)
    finally:
        end(process)
        recording.stop()
    latency = server.monitor_latency_s()
    frames = recording.frames()
    for at in sent:
        frame = first_loud(frames, recording.frame_at(at))
        if frame is not None and recording.time_of(frame) - at < 0.25:
            out[name].append((recording.time_of(frame) - at - latency) * 1000)


UNITS = {"idle.title.cpu.sound": "ms", "idle.title.wakeups.sound": "count",
         "idle.level3_insane.cpu_share.sound": "%", "idle.level3_insane.cpu_share.silent": "%",
         "sound.key_to_cue.stream_started": "ms", "sound.key_to_cue.stream_running": "ms"}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--paths", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--runs", type=int)
    args = parser.parse_args()
    with open(args.paths) as f:
        paths = json.load(f)
    runs = args.runs or (1 if args.smoke else 5)
    seconds = 1 if args.smoke else 10
    steps = 6 if args.smoke else 40
    desk = Desktop(paths, layout_in_pixels(paths["zorvik-layout"]))
    out = {name: [] for name in UNITS}
    with tempfile.TemporaryDirectory() as scratch:
        try:
            server = SoundServer(scratch)
        except Unavailable as why:
            print(f"bench: sound not measured: {why}", file=sys.stderr)
            save(args.out, [])
            return
        try:
            # The game finds the server where a desktop keeps it.
            desk.env = dict(desk.env, XDG_RUNTIME_DIR=server.runtime,
                            DBUS_SESSION_BUS_ADDRESS="disabled:")
            desk.env.pop("PULSE_SERVER", None)
            for _ in range(runs):
                idle_title(desk, paths["zorvik"], seconds, out)
                level3_insane(desk, paths["zorvik"], seconds, out)
            # On "easy" the Googas fall quiet between their cues, so each step starts the
            # stream; on "insane" they sound all the time, so the stream runs and each step
            # waits behind what is already written.
            key_to_cue(desk, paths["zorvik"], server, steps, "cmdEasy",
                       "sound.key_to_cue.stream_started", out)
            key_to_cue(desk, paths["zorvik"], server, steps, "cmdInsane",
                       "sound.key_to_cue.stream_running", out)
        finally:
            server.close()
    figures = [Figure(name, statistics.median(values), UNITS[name])
               for name, values in out.items() if values]
    share = {f.name: f.value for f in figures}
    if "idle.level3_insane.cpu_share.sound" in share:
        figures.append(Figure("sound.level3_insane.extra_cpu_share",
                              share["idle.level3_insane.cpu_share.sound"]
                              - share["idle.level3_insane.cpu_share.silent"], "%"))
    for name in ("sound.key_to_cue.stream_started", "sound.key_to_cue.stream_running"):
        if out[name]:
            figures.append(Figure(f"{name}.max", max(out[name]), "ms"))
    save(args.out, figures)


if __name__ == "__main__":
    main()
