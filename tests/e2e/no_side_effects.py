#!/usr/bin/env python3
"""The game keeps nothing between runs and talks to nobody: over a short play in real windows
it opens no file for writing, opens no network socket, connects to nothing but the X server and
starts no other program.

The play: title, Start, "Easy", Level 1, three steps, a deadly fourth, EXIT TO TITLE, Exit. It
runs under strace, which records every file open, socket, connect, program start and new
process or thread of the game; HOME and the XDG directories point into an empty scratch
directory, which must still be empty at the end.

Two things ask the desktop's session bus, whose address a desktop session names in
DBUS_SESSION_BUS_ADDRESS: Qt's accessibility bridge (is a screen reader about?), as in every Qt
program, and the calm display (does the desktop portal ask for reduced motion or no
animations?). Without an address, libdbus would start dbus-launch to make a bus, which the game
prevents. So the play runs twice: once on a private bus of its own, as on a desktop, where the
one local connection allowed besides the X server's is to that bus, and where the portal,
which that bus could start on request, must still not be running at the end; and once
without, where nothing but the X server may be reached and no program be started.

With --sound the game also reaches the desktop's sound server, whose client library would
start a server of its own where none answers and write a cookie into HOME. So the play runs
twice more with --sound: with a sound server of the test's own listening in the game's
XDG_RUNTIME_DIR (pulse/native), which becomes the one more connection allowed, and with none,
where the game must reach nothing but the X server. Neither may start a program or leave a
file behind.

Run it inside xvfb-run; it starts openbox itself. With --keep-trace DIR the raw trace files are
kept there.
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

from zorvik_e2e.designs import CMD_EXIT, CMD_EXIT_TO_TITLE, GAME_OVER, TITLE
from zorvik_e2e.failure import Failure, verdict
from zorvik_e2e.real_game import start_game, stop_game, wait_exit
from zorvik_e2e.sound_server import SoundServer, Unavailable
from zorvik_e2e.waiting import TIMEOUT
from zorvik_e2e.walks import open_level1
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_input import type_text
from zorvik_e2e.x_windows import click, wait_active, wait_window

TRACED = "open,openat,creat,socket,connect,execve,fork,vfork,clone,clone3"

# From (500, 500): "2" onto imgGem at (500, 1000), "6" twice to (1500, 1000), then "8" onto
# Barrier(55) at (1500, 500). No Googa track comes near.
STEPS = "266"
DEADLY_STEP = "8"

# A whole call, or one cut short by the end of its thread.
SYSCALL = re.compile(r"^(?P<name>\w+)\((?P<args>.*)(\)\s+=\s+(?P<result>.+)| <unfinished \.\.\.>)$")
WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND")
NEW_PROCESS_FLAG = "CLONE_THREAD"  # a clone without it starts a process, not a thread


class Call:
    def __init__(self, pid, name, args, result):
        self.pid, self.name, self.args, self.result = pid, name, args, result

    def path(self):
        match = re.search(r'"((?:[^"\\]|\\.)*)"', self.args)
        return match.group(1) if match else ""

    def __str__(self):
        return f"[{self.pid}] {self.name}({self.args}) = {self.result or '?'}"


def read_trace(prefix):
    """Every traced call of every process and thread, from strace -ff's files prefix.PID."""
    calls = []
    for path in sorted(glob.glob(prefix + ".*")):
        pid = path.rsplit(".", 1)[1]
        with open(path, encoding="utf-8", errors="replace") as trace:
            for line in trace:
                match = SYSCALL.match(line)
                if match:
                    calls.append(Call(pid, match["name"], match["args"], match["result"]))
    return calls


def writes_files(call):
    if call.name == "creat":
        return True
    if call.name not in ("open", "openat"):
        return False
    # Devices are no files; /dev/shm holds real ones.
    on_device = call.path().startswith("/dev/") and not call.path().startswith("/dev/shm/")
    return any(flag in call.args for flag in WRITE_FLAGS) and not on_device


def x_server_socket():
    number = os.environ["DISPLAY"].split(":", 1)[1].split(".")[0]
    return f"/tmp/.X11-unix/X{number}"


def connects_elsewhere(call, allowed):
    if call.name != "connect":
        return False
    path = re.search(r'sun_path=@?"([^"]*)"', call.args)
    return not (path and path.group(1) in allowed)


def side_effects(calls, zorvik, allowed_sockets):
    """Every call that writes a file, reaches beyond the X server or starts a program."""
    found = []
    for call in calls:
        if writes_files(call):
            found.append(("opens a file for writing", call))
        elif call.name == "socket" and not call.args.startswith("AF_UNIX"):
            found.append(("opens a socket other than a local one", call))
        elif connects_elsewhere(call, allowed_sockets):
            found.append(("connects to something other than the X server, session bus and sound server",
                          call))
        elif call.name == "execve" and call.path() != zorvik:
            found.append(("starts another program", call))
        elif call.name in ("fork", "vfork"):
            found.append(("starts a process", call))
        elif call.name in ("clone", "clone3") and NEW_PROCESS_FLAG not in call.args:
            found.append(("starts a process", call))
    return found


def play():
    open_level1("easy")
    type_text(STEPS, delay_ms=100)
    type_text(DEADLY_STEP)
    over = wait_window(GAME_OVER, "game-over")
    wait_active(over, "game-over")
    click(over, GAME_OVER, CMD_EXIT_TO_TITLE)
    title = wait_window(TITLE, "title")
    wait_active(title, "title")
    click(title, TITLE, CMD_EXIT)


def files_left_in(directory):
    return sorted(os.path.relpath(os.path.join(root, name), directory)
                  for root, dirs, files in os.walk(directory) for name in dirs + files)


def session_bus(scratch):
    return os.path.join(scratch, "session-bus")


class PrivateBus:
    """A session bus listening on session_bus(scratch), for the play with a bus."""

    def __init__(self, scratch, env):
        self.address = f"unix:path={session_bus(scratch)}"
        # The bus keeps its own folders (it makes dbus-1/services in its runtime folder), apart
        # from the game's, which must stay empty.
        own = os.path.join(scratch, "bus")
        os.makedirs(own, mode=0o700)
        bus_env = dict(env, HOME=own, XDG_RUNTIME_DIR=own, XDG_DATA_HOME=own)
        self.env = dict(bus_env, DBUS_SESSION_BUS_ADDRESS=self.address)
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                        f"--address={self.address}", "--print-address=1"],
                                       stdout=subprocess.PIPE, stdin=subprocess.DEVNULL,
                                       env=bus_env)
        if not self.daemon.stdout.readline():
            raise Failure("the private session bus did not start")

    def has_owner(self, name):
        answer = subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.DBus",
                                 "--object-path", "/org/freedesktop/DBus", "--method",
                                 "org.freedesktop.DBus.NameHasOwner", name],
                                env=self.env, capture_output=True, text=True, timeout=20)
        if answer.returncode != 0:
            raise Failure(f"cannot ask the bus about {name}: {answer.stderr.strip()}")
        return answer.stdout.strip() == "(true,)"

    def close(self):
        self.daemon.terminate()
        self.daemon.wait()


# The desktop portal, which the bus starts for any program that asks it something; the game
# only asks a portal that is already running.
PORTAL = "org.freedesktop.portal.Desktop"


NAME_SERVICE_CACHE = "/var/run/nscd/socket"

# How each play runs: with a session bus or not, and with sound: none asked for, a sound server
# of the test's own, or no server.
PLAYS = {
    "with a session bus": (True, None),
    "without a session bus": (False, None),
    "with --sound and a sound server": (False, "server"),
    "with --sound and no sound server": (False, "no server"),
}


def traced_play(zorvik, scratch, with_bus, sound):
    home = os.path.join(scratch, "home")
    os.makedirs(home)
    server = SoundServer(scratch) if sound == "server" else None
    if server:
        runtime = server.runtime  # where the game looks for the desktop's sound server
    else:
        runtime = os.path.join(scratch, "runtime")
        os.makedirs(runtime, mode=0o700)
    before = set(files_left_in(runtime))
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), XDG_RUNTIME_DIR=runtime)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    bus = PrivateBus(scratch, env) if with_bus else None
    if bus:
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.address
    # LeakSanitizer cannot work under a tracer; the other sanitizers can.
    env["ASAN_OPTIONS"] = ":".join(filter(None, [env.get("ASAN_OPTIONS"), "detect_leaks=0"]))
    prefix = os.path.join(scratch, "trace")
    tracer = ("strace", "-ff", "-qq", "-s", "4096", "-o", prefix, "-e", f"trace={TRACED}")
    try:
        game = start_game(zorvik, None, env, tracer, ["--sound"] if sound else [])
        try:
            play()
            status = wait_exit(game, TIMEOUT)
        finally:
            stop_game(game)
        if bus and bus.has_owner(PORTAL):
            raise Failure("the desktop portal was started")
    finally:
        if bus:
            bus.close()
        if server:
            server.close()
    if status is None:
        raise Failure("zorvik did not end after Exit")
    if status != 0:
        raise Failure(f"zorvik ended with status {status}")
    left = files_left_in(home) + [f for f in files_left_in(runtime) if f not in before]
    return read_trace(prefix), left, server.socket if server else None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorvik")
    parser.add_argument("--keep-trace", help="keep strace's files in this directory")
    args = parser.parse_args()
    zorvik = os.path.abspath(args.zorvik)
    wm = start_window_manager()
    problems = []
    try:
        for session, (with_bus, sound) in PLAYS.items():
            with tempfile.TemporaryDirectory() as scratch:
                try:
                    calls, left, sound_socket = traced_play(zorvik, scratch, with_bus, sound)
                    if not any(c.name == "execve" and c.path() == zorvik for c in calls):
                        problems.append(f"{session}: the trace does not show the game starting")
                    # The X server, and on a desktop its session bus: the accessibility bridge
                    # and the calm display's question to the portal.
                    allowed = {x_server_socket()} | ({session_bus(scratch)} if with_bus else set())
                    # With sound, the sound server listening where the desktop keeps it, and the
                    # name-service cache, which the C library asks first (where one runs) when
                    # the sound client looks up the user's name for the server.
                    allowed |= {sound_socket, NAME_SERVICE_CACHE} if sound_socket else set()
                    for what, call in side_effects(calls, zorvik, allowed):
                        problems.append(f"{session}: {what}: {call}")
                    for name in left:
                        problems.append(f"{session}: left behind in HOME or XDG_RUNTIME_DIR: {name}")
                    print(f"{session}: {len(calls)} traced calls of "
                          f"{len({c.pid for c in calls})} processes and threads checked")
                except Unavailable as why:
                    print(f"{session}: not played: {why}")
                except Failure as failure:
                    problems.append(f"{session}: {failure}")
                finally:
                    if args.keep_trace:
                        kept = os.path.join(args.keep_trace, session.replace(" ", "-"))
                        os.makedirs(kept, exist_ok=True)
                        for path in glob.glob(os.path.join(scratch, "trace.*")):
                            shutil.copy(path, kept)
    finally:
        stop_window_manager(wm)
    return verdict(problems, "no_side_effects")


if __name__ == "__main__":
    sys.exit(main())
