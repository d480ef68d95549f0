"""A desktop of its own with the Orca screen reader, for tests that play Zorvik by ear.

Everything runs in a private D-Bus session (dbus-run-session) with a private HOME: a virtual X
server, openbox, the accessibility bus and Orca with speech and braille off. Orca's debug output
is what the tests read: its SPEECH OUTPUT lines are what a player would hear, and its EVENT
MANAGER lines are every accessibility event Orca was sent. Where Orca, the bus or the X server
cannot start, the test exits with status 77 (skipped) and says why.

Orca may also speak for real, as it does for a player: through Speech Dispatcher and espeak-ng
into the null sink of a sound server of the session's own. Speech Dispatcher's log then tells
when each message came and when it began to be spoken, or that it was cancelled unspoken.
"""

import contextlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

from zorvik_e2e.failure import Failure, skip
from zorvik_e2e.waiting import wait_until
from zorvik_e2e.window_manager import start_window_manager, start_x_server
from zorvik_e2e.x_input import key

INSIDE = "ZORVIK_SCREEN_READER_SESSION"
WAIT = 10.0  # seconds for one thing to be heard


def check(condition, what):
    if not condition:
        raise Failure(what)
    print(f"ok: {what}")


class OrcaLog:
    """Orca's debug output as it comes. Orca writes its debug file in blocks, unless the file is
    a terminal: so it writes to a pseudo-terminal, which a thread here reads line by line."""

    SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'\{")
    NAME_EVENT = re.compile(
        r"EVENT MANAGER: object:property-change:accessible-name for \[(\w[\w ]*) \| ([^\]]*)\]")

    def __init__(self):
        self.master, slave = os.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self.slave = slave  # kept open, so that reading never ends while Orca reopens its file
        self._lines = []
        self._lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *complete, pending = pending.split(b"\n")
            with self._lock:
                self._lines.extend(c.decode("utf-8", "replace").rstrip("\r") for c in complete)

    def lines(self):
        with self._lock:
            return list(self._lines)

    def mark(self):
        return len(self.lines())

    def spoken(self, since=0):
        """What was spoken since line `since`, key echoes left out."""
        said = []
        for line in self.lines()[since:]:
            m = self.SPEECH.search(line)
            if m and not m.group(1).endswith(" "):  # Orca echoes a key as its name and a blank
                said.append(m.group(1))
        return said

    def name_events(self, since=0):
        """(role, name) of every accessible-name change sent to Orca since line `since`."""
        return [m.groups() for m in map(self.NAME_EVENT.search, self.lines()[since:]) if m]

    def wait_until_spoken(self, condition, since, what, timeout=WAIT):
        """The first line spoken since `since` that meets `condition`."""
        try:
            return wait_until(what, lambda: next(filter(condition, self.spoken(since)), None),
                              timeout)
        except Failure:
            raise Failure(f"never heard {what}; heard {self.spoken(since)}") from None

    def wait_heard(self, text, since, timeout=WAIT):
        self.wait_until_spoken(lambda said: said == text, since, repr(text), timeout)


def press(log, name, heard):
    """Presses a key and waits until `heard` is spoken after it."""
    since = log.mark()
    key(name)
    log.wait_heard(heard, since)
    return since


def app_of(pyatspi, name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    raise Failure(f"no application {name!r} on the accessibility bus")


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def frame_named(app, name):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.name == name:
            return frame
    raise Failure(f"no window named {name!r}; windows: "
                  f"{[app.getChildAtIndex(i).name for i in range(app.childCount)]}")


def quiet_start(args, **kw):
    return subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, **kw)


def game_environment():
    """The game's environment: nothing forces Qt's accessibility on; Orca tells the bus that a
    screen reader runs, and Qt asks the bus."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
    return env


def other_orcas():
    result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True, timeout=WAIT)
    return result.stdout.split()


def wait_for_no_other_orca(timeout=30):
    """Orca refuses to start while another Orca of the same user runs, on any bus."""
    try:
        wait_until("no other Orca", lambda: not other_orcas(), timeout)
    except Failure:
        skip(f"another Orca of this user is running (pid {', '.join(other_orcas())})")


def speech_log(scratch):
    """Speech Dispatcher's log, for a session started with `scratch` as its speech folder."""
    return os.path.join(scratch, "speech", "speech-dispatcher.log")


def start_speech_server(scratch, processes):
    """Speech Dispatcher on the session's own socket, speaking into a null sink, logging
    everything into speech_log(scratch)."""
    from zorvik_e2e.sound_server import SoundServer, Unavailable
    for tool in ("speech-dispatcher", "espeak-ng"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    try:
        sound = SoundServer(scratch, "pulseaudio")
    except Unavailable as why:
        skip(str(why))
    processes.append(sound)
    folder = os.path.join(scratch, "speech")
    os.makedirs(folder)
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    processes.append(quiet_start(["speech-dispatcher", "-s", "-l", "5", "-L", folder, "-t", "0"],
                                 env=dict(os.environ, PULSE_SERVER=f"unix:{sound.socket}")))
    try:
        wait_until("Speech Dispatcher's socket", lambda: os.path.exists(socket), timeout=10)
    except Failure:
        skip("Speech Dispatcher did not start")


# Orca's Laptop keyboard layout: Caps Lock is Orca's key and the keypad is left to the
# applications.
LAPTOP_LAYOUT = {"keyboardLayout": 2, "orcaModifierKeys": ["Caps_Lock", "Shift_Lock"]}


def write_orca_settings(settings):
    """Orca's settings file in the private HOME, as Orca's Preferences would save it."""
    folder = os.path.join(os.environ["HOME"], ".local", "share", "orca")
    os.makedirs(folder, exist_ok=True)
    profile = dict(settings, profile=["Default", "default"], pronunciations={}, keybindings={})
    with open(os.path.join(folder, "user-settings.conf"), "w") as conf:
        json.dump({"general": dict(settings), "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": profile}}, conf)


@contextlib.contextmanager
def orca_desktop(speech_scratch=None, orca_settings=None):
    """Inside the private session: X, openbox, the accessibility bus and a running Orca,
    speaking for real where `speech_scratch` names a folder for the speech server (see
    start_speech_server), else silent, and with `orca_settings` in place of its own defaults.
    Yields Orca's log and the processes started, each stopped at the end."""
    processes = []
    if orca_settings:
        write_orca_settings(orca_settings)
    try:
        try:
            processes.append(start_x_server())
        except Failure as failure:
            skip(str(failure))
        processes.append(start_window_manager())
        processes.append(quiet_start(["/usr/libexec/at-spi-bus-launcher",
                                      "--launch-immediately"]))
        wait_for_no_other_orca()
        silent = ["-d", "speech"]
        if speech_scratch:
            start_speech_server(speech_scratch, processes)
            silent = []
        log = OrcaLog()
        orca = quiet_start(["orca", *silent, "-d", "braille", "--debug-file", log.path])
        processes.append(orca)

        def started():
            if orca.poll() is not None:
                skip("Orca did not start on the private accessibility bus")
            return any("ORCA: Starting registry" in line for line in log.lines())
        try:
            wait_until("Orca", started, timeout=20)
        except Failure:
            skip("Orca did not start on the private accessibility bus")
        time.sleep(1.0)  # Orca subscribes to its events just after starting the registry
        yield log, processes
    finally:
        for p in reversed(processes):
            if not isinstance(p, subprocess.Popen):
                p.close()
            elif p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def run_test(script, args, play):
    """Runs `play(*args)` inside a private session, which this starts by running `script` again
    under dbus-run-session with a private HOME. Returns the exit status."""
    if os.environ.get(INSIDE):
        try:
            import pyatspi  # noqa: F401
        except ImportError:
            skip("python3-pyatspi is not installed for this Python")
        try:
            play(*args)
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
        return 0

    for tool in ("orca", "dbus-run-session", "Xvfb", "openbox", "xdotool", "pgrep"):
        if not shutil.which(tool):
            skip(f"{tool} is not installed")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi2-core is not installed")
    with tempfile.TemporaryDirectory(prefix="zorvik-orca-") as home:
        runtime = os.path.join(home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "DISPLAY",
                            "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                            "XDG_CACHE_HOME")}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, **{INSIDE: "1"})
        result = subprocess.run(["dbus-run-session", "--", sys.executable, script, *args],
                                env=env, timeout=150)
        return result.returncode


# From Level 1's start to the cell right of Googa 1's loop, off its track: the Googa passes
# beside the hero once a loop, and the hero stands still, out of its reach.
BESIDE_GOOGA1_LOOP = "2666222"


def open_level1_by_ear(log):
    """From the title, by keys alone as a blind player goes: Start, Easy, Level 1. Returns once
    the level's board is read out."""
    press(log, "Return", "Zorvik, Select level and difficulty frame.")
    press(log, "Tab", "Easy push button.")
    since = log.mark()
    key("space")
    log.wait_until_spoken(lambda said: said.endswith("Easy!"), since, "the difficulty chosen")
    for button in ("Level 3", "Level 2", "Back to Title", "Level 1"):
        press(log, "shift+Tab", f"{button} push button.")
    press(log, "Return", "Board canvas.")


def walk(log, keys, heard_after_each):
    """Types each key once the one before was answered by something `heard_after_each` takes."""
    for name in keys:
        since = log.mark()
        key(name)
        log.wait_until_spoken(heard_after_each, since, f"the answer to {name!r}")
