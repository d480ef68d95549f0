"""A sound server of the test's own, of either kind a desktop runs: PulseAudio, or PipeWire
with its PulseAudio server and WirePlumber. Either has one null sink and no device, in a
private runtime folder, and can be stopped and started again on the same socket, as a desktop
restarts it. A recording of that sink's monitor stamps each sample with the monotonic time at
which it was heard.

The kind is the one asked for, else ZORVIK_SOUND_SERVER (pulseaudio or pipewire), else the
one the machine has: PulseAudio where it is installed, as on a desktop that runs it."""

import os
import shutil
import subprocess
import threading
import time
from array import array

from zorvik_e2e import pipewire_config
from zorvik_e2e.failure import Failure

RATE = 48000
FRAME_BYTES = 4  # 16-bit stereo
SINK = "zorvik_null"
KINDS = ("pulseaudio", "pipewire")
PROGRAMS = {"pulseaudio": ("pulseaudio",),
            "pipewire": ("pipewire", "wireplumber", "pipewire-pulse", "pw-metadata",
                         "dbus-daemon")}
CLIENTS = ("pactl", "parec")
START_S = 10
# What the game says on stderr when its server goes away while it plays, and when sound is back.
SAYS_LOST = "zorvik: sound is off: the sound server went away"
SAYS_BACK = "zorvik: sound is back on"


class Unavailable(Exception):
    """The sound server cannot start here: the test is skipped, with this reason."""


def chosen_kind(kind=None):
    kind = kind or os.environ.get("ZORVIK_SOUND_SERVER")
    if not kind:
        return "pulseaudio" if shutil.which("pulseaudio") else "pipewire"
    if kind not in KINDS:
        raise Failure(f"no sound server of the kind {kind!r}: it is one of {', '.join(KINDS)}")
    return kind


def player_env(home, runtime):
    """A player's environment with an empty HOME of its own: the game finds a sound server only
    where a desktop keeps it, in the runtime folder."""
    os.makedirs(home, exist_ok=True)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_RUNTIME_DIR=runtime, DBUS_SESSION_BUS_ADDRESS="disabled:")
    env.pop("PULSE_SERVER", None)
    return env


class SoundServer:
    def __init__(self, scratch, kind=None):
        self.kind = chosen_kind(kind)
        missing = [p for p in PROGRAMS[self.kind] + CLIENTS if not shutil.which(p)]
        if missing:
            raise Unavailable(f"{self.kind}: {', '.join(missing)} not installed")
        self.runtime = os.path.join(scratch, "sound-runtime")
        os.makedirs(os.path.join(self.runtime, "pulse"), mode=0o700)
        os.chmod(self.runtime, 0o700)
        self.socket = os.path.join(self.runtime, "pulse", "native")
        own_home = os.path.join(scratch, "sound-home")
        os.makedirs(own_home, mode=0o700)
        # The server keeps its own folders (its cookie and state among them) apart from the
        # game's, and sees no display. It lets in its own user without a cookie, as on a
        # desktop.
        self.env = {k: v for k, v in os.environ.items()
                    if k not in ("DISPLAY", "WAYLAND_DISPLAY") and not k.startswith("PIPEWIRE_")}
        self.env.update(HOME=own_home, XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=own_home,
                        XDG_STATE_HOME=os.path.join(own_home, "state"),
                        DBUS_SESSION_BUS_ADDRESS="disabled:", PULSE_SERVER=f"unix:{self.socket}")
        self.log = open(os.path.join(scratch, f"{self.kind}.log"), "a")
        self.bus = None
        self.processes = []
        try:
            if self.kind == "pipewire":
                config = os.path.join(scratch, "sound-config")
                self.env.update(pipewire_config.write_config(config, self.socket, SINK, RATE))
                self._start_bus(pipewire_config.write_bus_config(config, self.runtime))
            self._start()
        except Unavailable:
            self.close()
            raise

    def _start_bus(self, config):
        # WirePlumber and the PulseAudio server talk to a session bus; this one starts no
        # service, so no portal or permission store is started behind the test's back.
        self.bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork",
                                     "--print-address=1"],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                    stderr=self.log, env=self.env, text=True)
        address = self.bus.stdout.readline().strip()
        if not address:
            raise Unavailable("the session bus for pipewire did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _commands(self):
        """Each program of the server, with what must hold before the next one starts."""
        if self.kind == "pulseaudio":
            return [(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                      "--use-pid-file=no", "--disallow-module-loading", "--log-target=stderr",
                      "-L", f"module-null-sink sink_name={SINK} rate={RATE} channels=2",
                      "-L", f"module-native-protocol-unix socket={self.socket}"], None)]
        # The PulseAudio server opens its socket only once WirePlumber has chosen the sink: a
        # client that comes at once, as the game does, then finds a whole server.
        return [(["pipewire"], lambda: os.path.exists(os.path.join(self.runtime, "pipewire-0"))),
                (["wireplumber"], lambda: SINK in self._pipewire_default_sink()),
                (["pipewire-pulse"], None)]

    def _start(self):
        deadline = time.monotonic() + START_S
        for command, ready in self._commands():
            self.processes.append(subprocess.Popen(command, stdin=subprocess.DEVNULL,
                                                   stdout=self.log, stderr=self.log,
                                                   env=self.env))
            if ready:
                self._wait(ready, deadline)
        # Ready once it answers with the null sink as the one that streams play to.
        self._wait(lambda: self._default_sink() == SINK, deadline)

    def _asked(self, command):
        """What `command` prints, asked of the server; nothing where it fails or hangs."""
        try:
            result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                    timeout=2)
        except subprocess.TimeoutExpired:
            return ""
        return result.stdout.strip() if result.returncode == 0 else ""

    def _pipewire_default_sink(self):
        return self._asked(["pw-metadata", "-n", "default", "0", "default.audio.sink"])

    def _wait(self, ready, deadline):
        while not ready():
            ended = [p.args[0] for p in self.processes if p.poll() is not None]
            if ended or time.monotonic() > deadline:
                self.stop()
                why = f"{', '.join(ended)} ended" if ended else f"not ready in {START_S} s"
                raise Unavailable(f"{self.kind} did not start: {why} (see {self.log.name})")
            time.sleep(0.05)

    def _default_sink(self):
        return self._asked(["pactl", "get-default-sink"])

    def stop(self):
        """The server goes away, its socket with it; the client sees its connection end."""
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []

    def start(self):
        """The same server again on the same socket, after stop()."""
        try:
            self._start()
        except Unavailable as why:
            raise Failure(f"the sound server did not start again: {why}") from None

    def restart(self):
        self.stop()
        self.start()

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
        self.stop()
        if self.bus:
            self.bus.terminate()
            self.bus.wait()
            self.bus.stdout.close()
        self.log.close()


class Recording:
    """The sink's monitor from now on, as (left, right) samples; arrival times of each piece
    read give the monotonic time at which every sample was heard.

    It is ready once the first piece is in: until a client asks it for a short latency,
    PulseAudio's null sink renders in blocks of up to 2 s, and it follows the recording's 5 ms
    only once the block it was in is over."""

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
        deadline = time.monotonic() + START_S
        while not self.stamps:
            if self.process.poll() is not None or time.monotonic() > deadline:
                self.process.kill()
                self.process.wait()
                raise Failure("the recording of the sound server's monitor never starts")
            time.sleep(0.01)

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

    def samples(self):
        """Interleaved left and right samples, as heard so far."""
        usable = len(self.data) // FRAME_BYTES * FRAME_BYTES
        return array("h", bytes(self.data[:usable]))

    def frames(self):
        samples = self.samples()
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
