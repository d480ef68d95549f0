"""What sound costs and how soon it is heard, run inside a virtual display (bench/run starts it),
under each kind of sound server in turn: PulseAudio, then PipeWire with its PulseAudio server,
each of its own with a null sink whose monitor is recorded, as the real-window sound tests start
them (zorvik_e2e/sound_server.py). A kind that cannot start here is not measured, and said so.
Every figure's name holds its kind.

- The idle cost of the title window with sound on, where nothing sounds: CPU and wake-ups.
- Level 3 at "insane" with the hero standing still, with and without --sound, one after the
  other in each run: the CPU share of each and the difference.
- Key to cue, on Level 1 at "easy": from a typed step to its cue's first loud sample in the
  recording, less the latency the server reports for that recording. The key's time is taken
  just before xdotool is started, so the figure also holds xdotool's own start: an upper
  bound. Two cases, each key told from what was heard just before it: `idle`, nothing heard
  for 200 ms (at half speed, a key in the middle of the Googas' silence, so the stream has
  gone quiet), and `playing`, a Googa's cue sounding (a key 60 ms after their tick). Its
  `.unheard` counts the keys of the case whose step was not heard within 250 ms.
- Mover tick to cue, on Level 1 at "easy", the hero standing still: each Googa tick's first
  audible sample against the tick's moment. The game's clock starts at the level's opening
  and its ticks fall at the game times zorvik-plan prints; the opening is taken as the click
  on the level's button, which comes before it, so each figure is an upper bound, over by the
  time the game took to open the level, which is at most the click-to-window time,
  `.opening_bound`; `.spread` (worst less best) does not depend on it. A cue heard up to 5 ms
  before its tick's moment so reckoned counts (the game's clock counts whole milliseconds, and
  a null sink's monitor gives a sound up to its latency before a sound card would play it), so
  `.min` may be a little below 0; a tick whose start a cue before it hides is left out, and
  `.unheard` counts the others not heard within 250 ms.

A cue's sample is found to the sample within the first millisecond loud enough: after quiet,
any sound in both speakers; over a Googa, a step's noise as loud as only a step is, which rises
over 1 ms, so that figure may be up to 1 ms late.
"""

import collections
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

import harness_args
from cue_onsets import first_over, quiet
from desktop import Desktop, end, usage
from figures import Figure, save
from sessions import BACKGROUND, PROBE_PIXEL
from whole_program import layout_in_pixels
from zorvik_e2e.sound_server import (KINDS, RATE, Recording, SoundServer, Unavailable,
                                     player_env)
from zorvik_e2e.x_input import type_text

AUDIBLE = 150  # a sample over this is sound: the furthest Googa's is ten times that
STEP_LOUD = 5000  # a step's noise in both speakers; only a Googa on the hero's cell is as loud
CUE_WITHIN_S = 0.25  # a cue heard later than this after its key or tick is not its own
IDLE_QUIET_S = 0.2
PLAYING_KEY_S = 0.06  # after a tick: the Googas' cues last 90 ms
IDLE_KEY_SHARE = 0.8  # of the tick period at half speed
IDLE_SPEED = 0.5
# A tick's cue may be heard this much before the tick's moment as reckoned here: the game's
# clock counts whole milliseconds, a recorded piece's arrival is known to about one, and a null
# sink's monitor gives a sound as the sink renders it, up to the sink's latency (5 ms under
# PulseAudio, more under PipeWire) before a sound card would play it.
EARLY_S = 0.015


def busy(pid, seconds):
    before, started = usage(pid), time.monotonic()
    time.sleep(seconds)
    used, elapsed = usage(pid) - before, time.monotonic() - started
    return used.cpu_ns, used.switches, 100 * used.cpu_ns / 1e9 / elapsed


def launch(desk, zorvik, sound, args=()):
    argv = [zorvik, *(["--sound"] if sound else []), *args]
    return desk.launch(argv, desk.size_of("Form3"), PROBE_PIXEL, BACKGROUND["zorvik"])[0]


def to_level(desk, difficulty, level):
    """Opens a level; the monotonic time of the click that opens it, and of its window's being
    seen on screen."""
    desk.click("Form3", "cmdStart")
    desk.wait_for("Form4")
    desk.click("Form4", difficulty)
    clicked = desk.click("Form4", level) / 1e9
    size = desk.size_of({"cmdLevel1": "Form1", "cmdLevel3": "Form7"}[level])
    deadline = clicked + 10
    while size not in desk.windows():
        if time.monotonic() > deadline:
            raise TimeoutError(f"{level} did not open")
    return clicked, time.monotonic()


def idle_title(desk, zorvik, seconds, out, kind):
    process = launch(desk, zorvik, True)
    try:
        time.sleep(1)
        cpu_ns, switches, _ = busy(process.pid, seconds)
        out[f"idle.title.cpu.sound.{kind}"].append(cpu_ns / 1e6)
        out[f"idle.title.wakeups.sound.{kind}"].append(switches)
    finally:
        end(process)


def level3_insane(desk, zorvik, seconds, out, kind):
    for sound in (False, True):
        process = launch(desk, zorvik, sound)
        try:
            to_level(desk, "cmdInsane", "cmdLevel3")
            time.sleep(1)
            out[f"idle.level3_insane.cpu_share.{'sound' if sound else 'silent'}.{kind}"].append(
                busy(process.pid, seconds)[2])
        finally:
            end(process)


def googa_ticks(planner, count, speed):
    """The first `count` Googa ticks of Level 1 at "easy" with the hero standing still, in real
    seconds from the level's opening at `speed`."""
    wait_ms = 1000 + 1000 * count  # the plan's first key comes after them all
    plan = json.loads(subprocess.run([planner, f"--waits={wait_ms},2500,2500", "easy"],
                                     check=True, capture_output=True, text=True).stdout)
    level1 = plan["levels"][0]
    moments = [t["time"] - level1["opened"] for t in level1["ticks"]
               if any(m["kind"] == "googa" for m in t["movers"]) and t["time"] < wait_ms]
    if len(moments) < count:
        raise RuntimeError(f"the plan has {len(moments)} Googa ticks before its first key")
    return [ms / 1000 / speed for ms in moments[:count]]


def level1_recorded(desk, zorvik, server, speed, play):
    """zorvik --sound at `speed` on Level 1 at "easy", recorded while `play(clicked)` runs;
    the recording, the click that opened the level and the time its window was seen."""
    recording = Recording(server)
    process = launch(desk, zorvik, True, ["--speed", str(speed)])
    try:
        clicked, seen = to_level(desk, "cmdEasy", "cmdLevel1")
        play(clicked)
        time.sleep(0.5)
    finally:
        end(process)
        recording.stop()
    return recording, clicked, seen


def key_to_cue(desk, paths, server, count, out, kind):
    """Steps typed where nothing sounds, then where a Googa sounds; each key's latency goes to
    the case that what was heard before it shows, and keys that fit neither are left out."""
    latency = server.monitor_latency_s()
    cases = {"idle": (IDLE_SPEED, IDLE_KEY_SHARE), "playing": (1.0, None)}
    for case, (speed, share) in cases.items():
        ticks = googa_ticks(paths["zorvik-plan"], count + 2, speed)
        period = ticks[1] - ticks[0]
        sent = []

        def play(clicked):
            # Down onto imgGem and back, then up and down between the two cells: no Googa
            # comes near. One key a tick, from the second.
            for i, tick in enumerate(ticks[1:count + 1]):
                at = clicked + tick + (share * period if share else PLAYING_KEY_S)
                time.sleep(max(0.0, at - time.monotonic()))
                sent.append(time.monotonic())
                type_text("2" if i % 2 == 0 else "8", delay_ms=0)

        recording, _, _ = level1_recorded(desk, paths["zorvik"], server, speed, play)
        samples = recording.samples()
        name = f"sound.{kind}.key_to_cue.{case}"
        fitting = 0
        for at in sent:
            key = recording.frame_at(at)
            before_idle = quiet(samples, key - int(IDLE_QUIET_S * RATE), key, AUDIBLE)
            before_playing = not quiet(samples, key - RATE // 100, key, AUDIBLE)
            if before_idle if case == "idle" else before_playing:
                fitting += 1
                # After quiet the step is the first sound; over a Googa, its loud noise.
                heard = first_over(samples, key, key + int(CUE_WITHIN_S * RATE),
                                   AUDIBLE if case == "idle" else STEP_LOUD, centred=True)
                if heard is not None:
                    out[name].append((recording.time_of(heard) - at - latency) * 1000)
        # A step that fits its case and is not heard is a cue lost, or one far too late.
        out[f"{name}.unheard"].append(fitting - len(out[name]))
        print(f"bench: {name}: {fitting} of {len(sent)} keys fit the case, {len(out[name])} of "
              "them heard", file=sys.stderr)


def mover_tick_to_cue(desk, paths, server, count, out, kind):
    latency = server.monitor_latency_s()
    ticks = googa_ticks(paths["zorvik-plan"], count, 1.0)

    def stand(clicked):
        time.sleep(max(0.0, clicked + ticks[-1] + CUE_WITHIN_S - time.monotonic()))

    recording, clicked, seen = level1_recorded(desk, paths["zorvik"], server, 1.0, stand)
    samples = recording.samples()
    late = []
    slack = int(EARLY_S * RATE)
    unheard = 0
    for tick in ticks:
        at = recording.frame_at(clicked + tick)
        # A cue that still sounds from the tick before hides this one's start.
        if quiet(samples, at - slack - RATE // 50, at - slack, AUDIBLE):
            heard = first_over(samples, at - slack, at + int(CUE_WITHIN_S * RATE), AUDIBLE,
                               centred=False)
            if heard is None:
                unheard += 1
            else:
                late.append((recording.time_of(heard) - clicked - tick - latency) * 1000)
    name = f"sound.{kind}.mover_tick_to_cue"
    print(f"bench: {name}: {len(late)} of {len(ticks)} ticks heard, {unheard} unheard after "
          "quiet", file=sys.stderr)
    out[f"{name}.unheard"].append(unheard)
    if late:
        out[f"{name}.max"].append(max(late))
        out[f"{name}.spread"].append(max(late) - min(late))
        out[f"{name}.min"].append(min(late))
        out[f"{name}.opening_bound"].append((seen - clicked) * 1000)
        out[f"{name}.heard"].append(len(late))


def measure_kind(desk, paths, kind, scratch, settings, out):
    try:
        server = SoundServer(os.path.join(scratch, kind), kind)
    except Unavailable as why:
        print(f"bench: sound under {kind} not measured: {why}", file=sys.stderr)
        return
    try:
        # The game finds the server where a desktop keeps it.
        desk.env = player_env(os.path.join(scratch, f"{kind}-home"), server.runtime)
        for _ in range(settings["runs"]):
            idle_title(desk, paths["zorvik"], settings["seconds"], out, kind)
            level3_insane(desk, paths["zorvik"], settings["seconds"], out, kind)
        key_to_cue(desk, paths, server, settings["cues"], out, kind)
        mover_tick_to_cue(desk, paths, server, settings["cues"], out, kind)
    finally:
        server.close()


def figures_of(out):
    """The median of each measure's runs; the worst and the median of each key-to-cue case,
    with its count; the extra CPU share that sound costs."""
    units = {"cpu": "ms", "wakeups": "count", "cpu_share": "%", "heard": "count",
             "unheard": "count"}
    figures = []
    for name, values in out.items():
        if not values:
            continue
        if ".key_to_cue." in name and not name.endswith(".unheard"):
            figures += [Figure(f"{name}.max", max(values), "ms"),
                        Figure(f"{name}.median", statistics.median(values), "ms"),
                        Figure(f"{name}.heard", len(values), "count")]
        else:
            unit = next((u for part, u in units.items() if f".{part}." in f".{name}."), "ms")
            figures.append(Figure(name, statistics.median(values), unit))
    share = {f.name: f.value for f in figures}
    for kind in KINDS:
        sound = share.get(f"idle.level3_insane.cpu_share.sound.{kind}")
        silent = share.get(f"idle.level3_insane.cpu_share.silent.{kind}")
        if sound is not None and silent is not None:
            figures.append(Figure(f"sound.{kind}.level3_insane.extra_cpu_share",
                                  sound - silent, "%"))
    return figures


def main():
    args, paths = harness_args.parse()
    settings = {"runs": args.runs or (1 if args.smoke else 5),
                "seconds": 1 if args.smoke else 10, "cues": 8 if args.smoke else 200}
    desk = Desktop(paths, layout_in_pixels(paths["zorvik-layout"]))
    out = collections.defaultdict(list)
    with tempfile.TemporaryDirectory() as scratch:
        for kind in KINDS:
            measure_kind(desk, paths, kind, scratch, settings, out)
    save(args.out, figures_of(out))


if __name__ == "__main__":
    main()
