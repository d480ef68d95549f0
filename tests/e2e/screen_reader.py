#!/usr/bin/env python3
"""Plays Zorvik by ear under the Orca screen reader: title, select (Tab to Easy, Space),
Level 1 (a few steps, a gem), a deadly step, the game-over window and RETRY LEVEL.

Everything runs in a session of its own: a private D-Bus session (dbus-run-session), a private
HOME, a virtual X server, openbox, the accessibility bus and Orca with speech and braille off.
Orca's debug file is what is checked: its SPEECH OUTPUT lines are what a player would hear,
and its EVENT MANAGER lines are every accessibility event Orca was sent. pyatspi reads the
roles and names of the game's windows and text boxes.

Exit status 77 (skipped) with the reason when Orca, the bus or the X server cannot start.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

SKIP = 77
INSIDE = "ZORVIK_SCREEN_READER_SESSION"
WAIT = 10.0  # seconds for one thing to be heard
QUIET = 2.0  # seconds of play in which the windows' names must not be re-sent

TITLE_FRAME = "Zorvik, Title frame."
SELECT_FRAME = "Zorvik, Select level and difficulty frame."
LEVEL1_FRAME = "Level 1 frame."
START = "Row 2, column 2. up wall, down gem, left wall, right wall. 5 gems left."
ON_GEM = "notification Row 3, column 2. up nothing, down wall, left wall, right nothing. 4 gems left."
BACK_AT_START = ("notification Row 2, column 2. up wall, down nothing, left wall, right wall. "
                 "4 gems left.")
LEGEND = ("Your Guy: yellow circle. Googa: dark circle. Gem: pink rounded square. "
          "Door: orange square. Wall: blue square.")


class Failure(Exception):
    pass


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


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
        self.slave = slave  # kept open, so that reading never ends while Orca restarts its file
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

    def wait_heard(self, text, since, timeout=WAIT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if text in self.spoken(since):
                return
            time.sleep(0.05)
        raise Failure(f"never heard {text!r}; heard {self.spoken(since)}")


def key(name):
    subprocess.run(["xdotool", "key", name], check=True, timeout=WAIT)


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


def frame_named(pyatspi, app, name):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.name == name:
            return frame
    raise Failure(f"no window named {name!r}; windows: "
                  f"{[app.getChildAtIndex(i).name for i in range(app.childCount)]}")


def start(args, **kw):
    return subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, **kw)


def start_x_server():
    """Xvfb on a display it picks itself."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=(write,), stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        display = f.readline().strip()
    if not display:
        server.kill()
        skip("the virtual X server did not start")
    return server, f":{display}"


def play(zorvik, home):
    try:
        import pyatspi
    except ImportError:
        skip("python3-pyatspi is not installed for this Python")

    processes = []
    try:
        server, display = start_x_server()
        processes.append(server)
        os.environ["DISPLAY"] = display
        processes.append(start(["openbox"]))
        processes.append(start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"]))
        log = OrcaLog()
        orca = subprocess.Popen(["orca", "-d", "speech", "-d", "braille", "--debug-file", log.path],
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        processes.append(orca)
        deadline = time.monotonic() + 20
        while not any("ORCA: Starting registry" in line for line in log.lines()):
            if orca.poll() is not None or time.monotonic() > deadline:
                skip("Orca did not start on the private accessibility bus")
            time.sleep(0.1)
        time.sleep(1.0)  # Orca subscribes to its events just after starting the registry

        # Neither this variable nor any other is needed: Orca tells the bus a screen reader runs.
        env = dict(os.environ, QT_QPA_PLATFORM="xcb")
        env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        game = start([zorvik], env=env)
        processes.append(game)

        # Which screen is this: each window a frame named for its caption and its screen.
        log.wait_heard(TITLE_FRAME, 0, timeout=20)
        log.wait_heard("Start push button.", 0)
        app = app_of(pyatspi, "zorvik")
        title = frame_named(pyatspi, app, "Zorvik, Title")
        check(title.getRole() == pyatspi.ROLE_FRAME, "the title window is a frame")

        # Tab goes from button to button, never to the bare window.
        for heard in ("Exit push button.", "Start push button."):
            since = press(log, "Tab", heard)
            check(TITLE_FRAME not in log.spoken(since), f"Tab to {heard!r} without the window")

        press(log, "Return", SELECT_FRAME)
        select = frame_named(pyatspi, app, "Zorvik, Select level and difficulty")
        boxes = {child.name: child for child in descendants(select)
                 if child.getRole() == pyatspi.ROLE_TEXT}
        check({"Help", "Legend", "Difficulty"} <= set(boxes),
              f"the select window's text boxes are named: {sorted(boxes)}")
        check(boxes["Legend"].description == LEGEND, "the legend says what each picture is")

        # The difficulty's confirmation is heard though the focus stays on the button.
        press(log, "Tab", "Easy push button.")
        press(log, "space", "notification Easy!")
        for heard in ("Level 3 push button.", "Level 2 push button.", "Back to Title push button.",
                      "Level 1 push button."):
            since = press(log, "shift+Tab", heard)
            check(SELECT_FRAME not in log.spoken(since), f"shift+Tab to {heard!r} without the window")

        # The board: where the hero is and what lies around, after each step; nothing for a key
        # that moves nothing.
        since = press(log, "Return", LEVEL1_FRAME)
        log.wait_heard("Board canvas.", since)
        log.wait_heard(START, since)
        level = frame_named(pyatspi, app, "Level 1")
        check(level.getRole() == pyatspi.ROLE_FRAME, "the Level 1 window is a frame")

        quiet = log.mark()
        time.sleep(QUIET)
        events = log.name_events(quiet)
        check(not events, f"no name events while Level 1 runs: {events[:5]}")

        press(log, "2", ON_GEM)
        press(log, "8", BACK_AT_START)
        since = log.mark()
        key("5")
        time.sleep(1.0)
        board = [s for s in log.spoken(since) if s.startswith("notification Row")]
        check(not board, f"a key that moves nothing says nothing: {board}")

        # Death: the game-over window opens as an alert and its message is heard.
        since = press(log, "6", "alert Zorvik, Game over.")
        log.wait_heard("EXIT TO TITLE push button.", since)
        message = [s for s in log.spoken(since) if "GAME OVER" in s and "Back Luck" in s]
        check(message, f"the game-over message is heard: {message}")
        game_over = frame_named(pyatspi, app, "Zorvik, Game over")
        check(game_over.getRole() == pyatspi.ROLE_ALERT, "the game-over window is an alert")

        quiet = log.mark()
        time.sleep(QUIET)
        events = log.name_events(quiet)
        check(not events, f"no name events while the death sequence runs: {events[:5]}")

        since = press(log, "Tab", "RETRY LEVEL push button.")
        check("alert Zorvik, Game over." not in log.spoken(since), "Tab without the bare window")

        # A retried level is read out once, as its board takes the focus.
        since = press(log, "Return", LEVEL1_FRAME)
        log.wait_heard(START, since)
        time.sleep(1.0)
        board = [s for s in log.spoken(since) if s.startswith("notification Row")]
        check(not board, f"the retried level's board is not announced twice: {board}")

        print("What the player heard:")
        for line in log.spoken():
            print(f"    {line}")
    finally:
        for p in reversed(processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def main():
    zorvik = os.path.abspath(sys.argv[1])
    if os.environ.get(INSIDE):
        try:
            play(zorvik, os.environ["HOME"])
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
        return 0

    for tool in ("orca", "dbus-run-session", "Xvfb", "openbox", "xdotool"):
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
        result = subprocess.run(["dbus-run-session", "--", sys.executable, __file__, zorvik],
                                env=env, timeout=120)
        return result.returncode


if __name__ == "__main__":
    sys.exit(main())
