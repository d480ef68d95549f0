"""The longest wait on a program's GUI thread while its windows come and go under real X11
window managers, seen from outside by bench/probe/ping_probe: it pings the program's windows
every few milliseconds and takes the time until each ping is answered. The game is played
through every kind of window it has; the baseline window is started, left alone and closed.

Run it inside a virtual display without a window manager (bench/run starts one); it starts
each window manager itself."""

import os
import random
import subprocess
import sys
import time
from dataclasses import dataclass, field

import harness_args
from desktop import Desktop, end, read_line
from figures import Figure, median_figures, save
from whole_program import layout_in_pixels
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

# The window managers measured, started as the real-window tests start them.
WINDOW_MANAGERS = ("openbox", "metacity", "fluxbox")
# The title bar the game draws itself above its client area where a window manager (openbox)
# would otherwise draw buttons the design lacks, in logical pixels.
OWN_TITLE_BAR = 28
PING_INTERVAL_MS = 2
SETTLE_S = 0.05
# How long a deadly step may take to show the game-over window.
DEATH_S = 3
STEP_KEYS = ("2", "4", "6", "8")
# What the pings before a program's first window stands on screen are counted under.
STARTUP = "start-up"
# The baseline window, left alone on screen for as long as a short game session.
BASELINE_S = {"full": 10, "smoke": 1}


@dataclass
class Session:
    """The pings of one program's run: (sent ns, wait ms) each, and the steps it went
    through, (ns, step) each."""
    waits: list = field(default_factory=list)
    steps: list = field(default_factory=list)
    lost: int = 0

    def step_at(self, ns):
        return next((step for at, step in reversed(self.steps) if at <= ns), STARTUP)


class ManagedDesktop(Desktop):
    """The windows of one process as a window manager frames them: found by _NET_WM_PID,
    each keyed by its design size and placed at its client area."""

    def __init__(self, paths, layout):
        super().__init__(paths, layout)
        self.probe = paths["ping_probe"]
        self.pid = None

    def windows(self):
        out = subprocess.run([self.probe, "list", str(self.pid)], check=True,
                             capture_output=True, text=True).stdout
        shown = {}
        for line in out.splitlines():
            wid, x, y, w, h = (int(v) for v in line.split())
            for bar in (0, OWN_TITLE_BAR):
                shown.setdefault((w, h - bar), (wid, x, y + bar))
        return shown

    def wait_for(self, form, timeout_s=60):
        """The window once it stands still: a window manager may place it again after it
        came up."""
        deadline = time.monotonic() + timeout_s
        while time.monotonic() < deadline:
            first = self.windows().get(self.size_of(form))
            time.sleep(SETTLE_S)
            if first and self.windows().get(self.size_of(form)) == first:
                return first
        raise TimeoutError(f"{form} never came on screen")

    def wait_gone(self, form, timeout_s=60):
        deadline = time.monotonic() + timeout_s
        while self.size_of(form) in self.windows():
            if time.monotonic() > deadline:
                raise TimeoutError(f"{form} never went")
            time.sleep(SETTLE_S)

    def type_into(self, form, keys):
        """Keys into a window once it has the keyboard."""
        wid = str(self.wait_for(form)[0])
        deadline = time.monotonic() + 5
        while active_window() != wid:
            if time.monotonic() > deadline:
                subprocess.run(["xdotool", "windowactivate", "--sync", wid], check=True,
                               timeout=10)
                break
            time.sleep(SETTLE_S)
        self.type(keys)


def active_window():
    return subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                          text=True).stdout.strip()


def watched(desk, argv, play):
    """Starts a program, pings its windows while `play(mark)` drives it, and quits it through
    `play`'s return value, a click (form, control) on its Exit."""
    session = Session()
    process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               env=desk.env)
    desk.pid = process.pid
    probe = subprocess.Popen([desk.probe, "watch", str(process.pid), str(PING_INTERVAL_MS)],
                             stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        if read_line(probe.stdout) != "ready":
            raise RuntimeError("ping_probe did not start")
        exit_click = play(lambda step: session.steps.append((time.monotonic_ns(), step)))
        # Stopped before the windows go, so that no ping is left with a window being destroyed.
        out, _ = probe.communicate("stop\n", timeout=60)
        for line in out.splitlines():
            word, *values = line.split()
            if word == "wait":
                session.waits.append((int(values[0]), int(values[1]) / 1e6))
            elif word == "lost":
                session.lost = int(values[0])
        if not out.rstrip().endswith("done"):
            raise RuntimeError("ping_probe ended without its report")
        desk.click(*exit_click)
        process.wait(timeout=60)
    finally:
        end(probe)
        end(process)
    return session


# The game's levels, each with the difficulty it is played at.
LEVELS = (("cmdEasy", "cmdLevel1", "Form1"), ("cmdInsane", "cmdLevel2", "Form2"),
          ("cmdHard", "cmdLevel3", "Form7"))


def die(desk, level, rng, tries=20):
    """A step up from the starting cell runs into a barrier on every level; random steps
    after it, until the game-over window shows."""
    keys = ["8"]
    for _ in range(tries):
        desk.type_into(level, keys)
        try:
            desk.wait_for("Form5", timeout_s=DEATH_S)
            return
        except TimeoutError:
            keys = rng.choices(STEP_KEYS, k=2)
    raise TimeoutError(f"{level}: the hero never died")


def play_game(desk):
    """Every kind of window the game has: title, select, each level with its game-over
    window, a retry, and the way back to the title from each."""
    rng = random.Random(7)

    def play(mark):
        desk.wait_for("Form3")
        for difficulty, button, level in LEVELS:
            mark(f"title -> select, for {level}")
            desk.click("Form3", "cmdStart")
            desk.wait_for("Form4")
            desk.click("Form4", difficulty)
            mark(f"select -> {level}")
            desk.click("Form4", button)
            desk.wait_for(level)
            mark(f"{level} -> game over")
            die(desk, level, rng)
            mark(f"game over -> retry {level}")
            desk.click("Form5", "cmdRetry")
            desk.wait_gone("Form5")
            desk.wait_for(level)
            mark(f"{level} -> game over")
            die(desk, level, rng)
            mark("game over -> title")
            desk.click("Form5", "cmdExit")
            desk.wait_for("Form3")
        mark("title -> select -> title")
        desk.click("Form3", "cmdStart")
        desk.click("Form4", "cmdBack")
        desk.wait_for("Form3")
        mark("quit")
        return "Form3", "cmdExit"

    return play


def leave_baseline(desk, seconds):
    def play(mark):
        desk.wait_for("Form3")
        mark("on screen")
        time.sleep(seconds)
        mark("quit")
        return "Form3", "cmdExit"

    return play


def percentile(values, share):
    """Nearest-rank percentile."""
    ranked = sorted(values)
    return ranked[max(0, -(-len(ranked) * share // 100) - 1)]


def phase_waits(session, startup):
    """The waits of the pings sent during start-up (until the first window stands on
    screen), or during the rest of the run, each with its step."""
    timed = [(wait, session.step_at(sent)) for sent, wait in session.waits]
    return [(wait, step) for wait, step in timed if (step == STARTUP) == startup]


def figures_of(wm, sessions):
    """Per program, the median over the runs of each run's longest wait, for start-up and
    for the rest apart, with the ratio of the game's start-up to the baseline's; and for the
    rest the longest wait of all runs, the p99 of all their pings pooled, and how many pings
    went to windows destroyed before they answered (the others are all counted)."""
    startup = {program: [max(w for w, _ in phase_waits(s, True)) for s in runs]
               for program, runs in sessions.items()}
    figures = median_figures(f"gui_wait.{wm}.startup.max", "ms", startup)
    for program, runs in sessions.items():
        shown = [phase_waits(s, False) for s in runs]
        pooled = [wait for waits in shown for wait, _ in waits]
        figures += median_figures(f"gui_wait.{wm}.shown.max", "ms",
                                  {program: [max(w for w, _ in waits) for waits in shown]})
        figures += [Figure(f"gui_wait.{wm}.shown.worst.{program}", max(pooled), "ms"),
                    Figure(f"gui_wait.{wm}.shown.p99.{program}", percentile(pooled, 99), "ms"),
                    Figure(f"gui_wait.{wm}.lost.{program}", sum(s.lost for s in runs), "count")]
        by_step = {}
        for wait, step in (timed for waits in shown for timed in waits):
            by_step[step] = max(wait, by_step.get(step, 0))
        progress(f"{program} under {wm}, longest wait by step, ms: start-up "
                 f"{max(startup[program]):.1f}; " +
                 "; ".join(f"{step} {wait:.1f}" for step, wait in by_step.items()))
    return figures


def measure(desk, paths, wms, runs, baseline_s):
    figures = []
    for wm in wms:
        manager = start_window_manager(wm)
        try:
            sessions = {"zorvik": [], "baseline": []}
            for run in range(runs):
                progress(f"GUI-thread waits under {wm}, run {run + 1} of {runs}")
                sessions["zorvik"].append(watched(desk, [paths["zorvik"]], play_game(desk)))
                sessions["baseline"].append(watched(desk, [paths["baseline"]],
                                                    leave_baseline(desk, baseline_s)))
            figures += figures_of(wm, sessions)
        finally:
            stop_window_manager(manager)
    return figures


def progress(text):
    print(f"bench: {text}", file=sys.stderr, flush=True)


def main():
    args, paths = harness_args.parse(
        lambda parser: parser.add_argument("--wm", action="append", choices=WINDOW_MANAGERS))
    layout = layout_in_pixels(paths["zorvik-layout"])
    wms = args.wm or (["openbox"] if args.smoke else list(WINDOW_MANAGERS))
    runs = args.runs or (1 if args.smoke else 5)
    baseline_s = BASELINE_S["smoke" if args.smoke else "full"]
    save(args.out, measure(ManagedDesktop(paths, layout), paths, wms, runs, baseline_s))


if __name__ == "__main__":
    main()
