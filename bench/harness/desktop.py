"""The display side of the whole-program measures: windows, clicks, keys and the resources a
running program uses, all seen from outside the program."""

import glob
import os
import select
import subprocess
import tempfile
import time
from dataclasses import dataclass

from zorvik_e2e import x_input
from zorvik_e2e.waiting import wait_until

TIMEOUT_S = 60


class Desktop:
    def __init__(self, paths, layout):
        self.xprobe = paths["xprobe"]
        self.layout = layout
        self.env = environment()

    def size_of(self, form):
        return tuple(self.layout[form]["size"])

    def windows(self):
        """Mapped top-level windows: {(width, height): (id, x, y)}."""
        out = subprocess.run([self.xprobe, "list"], check=True, capture_output=True,
                             text=True).stdout
        shown = {}
        for line in out.splitlines():
            wid, x, y, w, h = (int(v) for v in line.split())
            shown[(w, h)] = (wid, x, y)
        return shown

    def wait_for(self, form, timeout_s=TIMEOUT_S):
        return wait_until(f"{form} on screen", lambda: self.windows().get(self.size_of(form)),
                          timeout_s)

    def click(self, form, control):
        """Clicks the centre of a control; returns the monotonic time of the click, in ns."""
        _, x, y = self.wait_for(form)
        left, top, width, height = self.layout[form]["controls"][control]
        out = subprocess.run([self.xprobe, "click", str(x + left + width // 2),
                              str(y + top + height // 2)], check=True, capture_output=True,
                             text=True).stdout
        return int(out.split()[1])

    def type(self, keys, delay_ms=30):
        x_input.key(*keys, delay_ms=delay_ms)

    def shown_forms(self):
        sizes = self.windows()
        return {form for form, design in self.layout.items() if tuple(design["size"]) in sizes}

    def count_repaints(self, forms, seconds):
        """How many times each form's window is drawn to in the next `seconds`."""
        ids = [str(self.wait_for(form)[0]) for form in forms]
        out = subprocess.run([self.xprobe, "damage", str(seconds), *ids], check=True,
                             capture_output=True, text=True).stdout
        return dict(zip(forms, (int(n) for n in out.split()[1:])))

    def launch(self, argv, size, pixel, colour):
        """Starts a program and waits for its first frame: the window of `size` mapped and
        showing `colour` at `pixel`. Returns the process and the start-up time in ms."""
        probe = subprocess.Popen([self.xprobe, "frame", f"{size[0]}x{size[1]}",
                                  f"{pixel[0]},{pixel[1]}", colour],
                                 stdout=subprocess.PIPE, text=True)
        try:
            if read_line(probe.stdout) != "ready":
                raise RuntimeError("xprobe did not start")
            started = time.monotonic_ns()
            process = subprocess.Popen(argv, stdout=subprocess.DEVNULL,
                                       stderr=subprocess.DEVNULL, env=self.env)
            try:
                word, frame_ns, _ = read_line(probe.stdout).split()
            except BaseException:
                end(process)
                raise
        finally:
            probe.kill()
            probe.wait()
        return process, (int(frame_ns) - started) / 1e6


def read_line(stream, timeout_s=TIMEOUT_S):
    ready, _, _ = select.select([stream], [], [], timeout_s)
    if not ready:
        raise TimeoutError("no answer from xprobe")
    return stream.readline().strip()


@dataclass
class Usage:
    """What a process has used so far, over all its threads."""
    cpu_ns: int
    switches: int

    def __sub__(self, other):
        return Usage(self.cpu_ns - other.cpu_ns, self.switches - other.switches)


def usage(pid):
    cpu_ns = switches = 0
    for task in glob.glob(f"/proc/{pid}/task/*"):
        try:
            with open(f"{task}/schedstat") as f:
                cpu_ns += int(f.read().split()[0])
            with open(f"{task}/status") as f:
                switches += sum(int(line.split()[1]) for line in f
                                if line.startswith(("voluntary_ctxt", "nonvoluntary_ctxt")))
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return Usage(cpu_ns, switches)


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError(f"no resident size for process {pid}")


def end(process):
    """Stops a program that a measure left running."""
    if process.poll() is None:
        process.kill()
    process.wait()


def environment():
    """What every measured program is started with, alike: Qt wants a private runtime folder."""
    env = dict(os.environ)
    if "XDG_RUNTIME_DIR" not in env:
        env["XDG_RUNTIME_DIR"] = tempfile.mkdtemp(prefix="zorvik-bench-")
    return env
