"""The whole-program measures. The game and the baseline go through the same steps, one after
the other, in every run; the measures that only the game has come after."""

import collections
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

from desktop import end, rss_kib, usage
from figures import median_figures
from player import Player
from zorvik_e2e.waiting import wait_until

# Both title windows show their background here, clear of title graphic, circle and controls.
PROBE_PIXEL = (250, 150)
BACKGROUND = {"zorvik": "ffc080", "baseline": "00ff00"}
# Qt's own call that puts a painted frame on screen, the same in both programs.
FIRST_FRAME_CALL = "QBackingStore::flush*"


@dataclass
class Settings:
    runs: int
    idle_s: float
    rss_after_s: float
    settle_s: float
    warm_up_s: float
    play_s: float
    latency_steps: int


FULL = Settings(runs=7, idle_s=10, rss_after_s=2, settle_s=1, warm_up_s=30, play_s=300,
                latency_steps=200)
SMOKE = Settings(runs=1, idle_s=1, rss_after_s=2, settle_s=0.5, warm_up_s=3, play_s=3,
                 latency_steps=20)


class Samples:
    """Samples by figure and program, with the unit of each figure."""

    def __init__(self):
        self.values = collections.defaultdict(lambda: collections.defaultdict(list))
        self.units = {}

    def add(self, name, program, value, unit):
        self.values[name][program].append(value)
        self.units[name] = unit

    def figures(self):
        figures = []
        for name, by_program in self.values.items():
            figures += median_figures(name, self.units[name], by_program)
        return figures


def idle(desk, samples, pid, screen, forms, seconds, program="zorvik"):
    """CPU, wake-ups and repaints of a program left alone on a screen."""
    before, started = usage(pid), time.monotonic()
    repaints = desk.count_repaints(forms, seconds)
    used, elapsed = usage(pid) - before, time.monotonic() - started
    samples.add(f"idle.{screen}.cpu", program, used.cpu_ns / 1e6, "ms")
    samples.add(f"idle.{screen}.cpu_share", program, 100 * used.cpu_ns / 1e9 / elapsed, "%")
    samples.add(f"idle.{screen}.wakeups", program, used.switches, "count")
    for form, count in repaints.items():
        samples.add(f"idle.{screen}.repaints.{form}", program, count, "count")


def title_session(desk, paths, program, s, samples):
    """Start-up, memory, idle cost on the title window, and quitting through Exit."""
    process, startup_ms = desk.launch([paths[program]], desk.size_of("Form3"), PROBE_PIXEL,
                                      BACKGROUND[program])
    try:
        samples.add("startup", program, startup_ms, "ms")
        time.sleep(s.rss_after_s)
        samples.add("rss", program, rss_kib(process.pid), "KiB")
        idle(desk, samples, process.pid, "title", ["Form3"], s.idle_s, program)
        clicked_ns = desk.click("Form3", "cmdExit")
        process.wait(timeout=60)
        samples.add("quit", program, (time.monotonic_ns() - clicked_ns) / 1e6, "ms")
    finally:
        end(process)


def screens_session(desk, paths, s, samples):
    """The game alone on the select window, on Level 3 at "insane", and on the game-over
    window; it leaves through EXIT GAME."""
    process, _ = desk.launch([paths["zorvik"]], desk.size_of("Form3"), PROBE_PIXEL,
                             BACKGROUND["zorvik"])
    try:
        desk.click("Form3", "cmdStart")
        desk.wait_for("Form4")
        time.sleep(s.settle_s)
        idle(desk, samples, process.pid, "select", ["Form4"], s.idle_s)
        desk.click("Form4", "cmdInsane")
        desk.click("Form4", "cmdLevel3")
        desk.wait_for("Form7")
        time.sleep(s.settle_s)
        idle(desk, samples, process.pid, "level3_insane", ["Form7"], s.idle_s)
        desk.type(["8"])  # up from the starting cell, onto a barrier
        desk.wait_for("Form5")
        time.sleep(s.settle_s)
        idle(desk, samples, process.pid, "game_over", ["Form5", "Form7"], s.idle_s)
        desk.click("Form5", "cmdExit2")
        process.wait(timeout=60)
    finally:
        end(process)


def level3_baseline_session(desk, paths, s, samples):
    """The baseline window at Level 3's size, repainting the regions that Level 3's window
    repaints at "insane" at the same times, measured as the game is there."""
    seconds = s.settle_s + s.idle_s + 5  # the schedule outlasts the measure
    schedule = subprocess.run([paths["level3_repaints"], str(seconds)], check=True,
                              capture_output=True, text=True).stdout
    with tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
        f.write(schedule)
        f.flush()
        process, _ = desk.launch([paths["baseline"], "--repaint", f.name],
                                 desk.size_of("Form7"), PROBE_PIXEL, BACKGROUND["baseline"])
        try:
            time.sleep(s.settle_s)
            idle(desk, samples, process.pid, "level3_insane", ["Form7"], s.idle_s, "baseline")
        finally:
            end(process)


def memory_session(desk, paths, s, samples):
    """Resident size on the title window after a warm-up lap and after long scripted play."""
    process, _ = desk.launch([paths["zorvik"]], desk.size_of("Form3"), PROBE_PIXEL,
                             BACKGROUND["zorvik"])
    try:
        player = Player(desk)
        player.play(s.warm_up_s)
        player.back_to_title()
        time.sleep(s.rss_after_s)
        before = rss_kib(process.pid)
        player.play(s.play_s)
        player.back_to_title()
        time.sleep(s.rss_after_s)
        after = rss_kib(process.pid)
        samples.add("rss_after_warm_up", "zorvik", before, "KiB")
        samples.add("rss_after_play", "zorvik", after, "KiB")
        samples.add("rss_growth", "zorvik", after - before, "KiB")
        samples.add("play_time", "zorvik", s.play_s, "s")
    finally:
        end(process)


def percentile(values, share):
    """Nearest-rank percentile."""
    ranked = sorted(values)
    return ranked[max(0, -(-len(ranked) * share // 100) - 1)]


def latency_run(paths, program, s, samples, env):
    out = subprocess.run([paths["key_latency_host"], program, str(s.latency_steps)], check=True,
                         capture_output=True, text=True, env=env, timeout=300).stdout
    latencies = [int(line) for line in out.split()]
    samples.add("key_to_frame.p50", program, percentile(latencies, 50), "us")
    samples.add("key_to_frame.p99", program, percentile(latencies, 99), "us")


def instructions_run(paths, program, samples, env, timeout_s=300):
    """Instructions from process start to the end of the first frame's flush, by callgrind:
    it dumps its counts when that call returns, and the program is stopped once the dump is
    written."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "callgrind.%p")
        process = subprocess.Popen(["valgrind", "--tool=callgrind",
                                    f"--dump-after={FIRST_FRAME_CALL}",
                                    f"--callgrind-out-file={out}", paths[program]],
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        try:
            dump = os.path.join(folder, f"callgrind.{process.pid}.1")

            def written():
                if process.poll() is not None:
                    raise RuntimeError(f"callgrind wrote no first-frame dump for {program}")
                return dump_complete(dump)
            wait_until(f"callgrind's first-frame dump for {program}", written, timeout_s)
        finally:
            end(process)
        with open(dump) as f:
            total = int(re.search(r"^summary: (\d+)", f.read(), re.M).group(1))
    samples.add("instructions_to_first_frame", program, total, "instructions")


def dump_complete(path):
    try:
        with open(path) as f:
            return re.search(r"^totals: \d+", f.read(), re.M) is not None
    except FileNotFoundError:
        return False


def measure(desk, paths, s):
    samples = Samples()
    for run in range(s.runs):
        progress(f"game and baseline, run {run + 1} of {s.runs}")
        for program in ("zorvik", "baseline"):
            title_session(desk, paths, program, s, samples)
            latency_run(paths, program, s, samples, desk.env)
            instructions_run(paths, program, samples, desk.env)
    for run in range(s.runs):
        progress(f"the game's other screens, run {run + 1} of {s.runs}")
        screens_session(desk, paths, s, samples)
        level3_baseline_session(desk, paths, s, samples)
    progress(f"memory over {s.play_s:g} s of scripted play")
    memory_session(desk, paths, s, samples)
    return samples.figures()


def progress(text):
    print(f"bench: {text}", file=sys.stderr, flush=True)
