"""A sound server of the test's own: PulseAudio with one null sink, in a private runtime
folder, and a recording of that sink's monitor, each sample stamped with the monotonic time at
which it was heard."""

import os
import shutil
import subprocess
import threading
import time

from zorvik_e2e.failure import Failure

RATE = 48000
FRAME_BYTES = 4  # 16-bit stereo
SINK = "zorvik_null"


class Unavailable(Exception):
    """The sound server cannot start here: the test is skipped, with this reason."""


class SoundServer:
    def __init__(self, scratch):
        if not shutil.which("pulseaudio") or not shutil.which("parec"):
            raise Unavailable("pulseaudio or parec is not installed")
        self.runtime = os.path.join(scratch, "sound-runtime")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(os.path.join(self.runtime, "pulse"), mode=0o700)
        self.socket = os.path.join(self.runtime, "pulse", "native")
        own_home = os.path.join(scratch, "sound-home")
        os.makedirs(own_home, mode=0o700)
        # The server keeps its own folders (its cookie among them) apart from the game's; it
        # asks no session bus. It lets in its own user without a cookie, as on a desktop.
        self.env = dict(os.environ, HOME=own_home, XDG_RUNTIME_DIR=self.runtime,
                        XDG_CONFIG_HOME=own_home, DBUS_SESSION_BUS_ADDRESS="disabled:",
                        PULSE_SERVER=f"unix:{self.socket}")
        self.log = open(os.path.join(scratch, "pulseaudio.log"), "w")
        self.daemon = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disallow-module-loading", "--log-target=stderr",
             "-L", f"module-null-sink sink_name={SINK} rate={RATE} channels=2",
             "-L", f"module-native-protocol-unix socket={self.socket}"],
            stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log, env=self.env)
        deadline = time.monotonic() + 10
        while not self._answers():
            if self.daemon.poll() is not None or time.monotonic() > deadline:
                self.close()
                raise Unavailable("pulseaudio did not start (see pulseaudio.log)")
            time.sleep(0.1)

    def _answers(self):
        result = subprocess.run(["pactl", "info"], env=self.env, capture_output=True, timeout=10)
        return result.returncode == 0

    def monitor_latency_s(self):
        """The latency the server reports for recording the sink's monitor."""
        result = subprocess.run(["pactl", "list", "sources"], env=self.env, capture_output=True,
                                text=True, timeout=10)
        name = None
        for line in result.stdout.splitlines():
            line = line.strip()
            if line.startswith("Name:"):
                name = line.split(":", 1)[1].strip()
            elif line.startswith("Latency:") and name == f"{SINK}.monitor":
                return int(line.split()[1]) / 1e6
        return 0.0

    def close(self):
        if self.daemon.poll() is None:
            self.daemon.terminate()
            try:
                self.daemon.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
        self.log.close()


class Recording:
    """The sink's monitor from now on, as (left, right) samples; arrival times of each piece
    read give the monotonic time at which every sample was heard."""

    def __init__(self, server):
        self.process = subprocess.Popen(
            ["parec", "--raw", "--format=s16le", f"--rate={RATE}", "--channels=2",
             f"--device={SINK}.monitor", "--latency-msec=5"],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            env=server.env)
        self.data = bytearray()
        self.stamps = []  # (bytes so far, monotonic time they had arrived by)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        while True:
            piece = os.read(self.process.stdout.fileno(), 4096)
            now = time.monotonic()
            if not piece:
                return
            self.data += piece
            self.stamps.append((len(self.data), now))

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.reader.join(timeout=5)
        if not self.stamps:
            raise Failure("the recording of the sound server's monitor is empty")

    def frames(self):
        usable = len(self.data) // FRAME_BYTES * FRAME_BYTES
        samples = memoryview(bytes(self.data[:usable])).cast("h")
        return list(zip(samples[0::2], samples[1::2]))

    def time_of(self, frame):
        """The monotonic time at which frame number `frame` was heard: the arrival of the piece
        that held it, less the frames that came after it in that piece."""
        offset = frame * FRAME_BYTES
        for end, arrived in self.stamps:
            if end > offset:
                return arrived - (end - offset) / FRAME_BYTES / RATE
        return self.stamps[-1][1]

    def frame_at(self, moment):
        """The first frame heard at or after the monotonic time `moment`."""
        for end, arrived in self.stamps:
            if arrived >= moment:
                frames_in = end // FRAME_BYTES
                return max(0, frames_in - int((arrived - moment) * RATE))
        return len(self.data) // FRAME_BYTES
