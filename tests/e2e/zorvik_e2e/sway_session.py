"""A headless sway of the test's own, with the game run as a native Wayland client in it.

sway refuses to run as root: run as root, the session creates (once) an unprivileged user and
runs sway, the game and every tool as that user. Keys come from wtype's virtual keyboard, clicks
from a virtual pointer, windows and focus from swaymsg, pixels from grim. Anything that keeps
the compositor from starting raises Unavailable, which the test reports as a skip."""

import json
import os
import pwd
import shutil
import signal
import subprocess
import tempfile
import time

from zorvik_e2e.failure import Failure
from zorvik_e2e.virtual_pointer import VirtualPointer
from zorvik_e2e.waiting import TIMEOUT, wait_until

USER = "zorvik-wayland"
SCREEN = (1280, 1024)


class Unavailable(Exception):
    pass


def _ensure_user():
    try:
        pwd.getpwnam(USER)
    except KeyError:
        if not shutil.which("useradd"):
            raise Unavailable("running as root and useradd is missing")
        result = subprocess.run(["useradd", "--system", "--no-create-home",
                                 "--shell", "/usr/sbin/nologin", USER],
                                capture_output=True, text=True)
        # Another test may have made it at the same moment.
        if result.returncode != 0:
            try:
                pwd.getpwnam(USER)
            except KeyError:
                raise Unavailable(f"cannot create the user {USER}: {result.stderr.strip()}")
    return pwd.getpwnam(USER)


class SwaySession:
    def __init__(self, zorvik, config_lines=()):
        for tool in ("sway", "swaymsg", "wtype", "grim"):
            if not shutil.which(tool):
                raise Unavailable(f"{tool} is not installed")
        self.scratch = tempfile.mkdtemp(prefix="zorvik-wayland-")
        os.chmod(self.scratch, 0o755)
        self.as_user = []
        if os.geteuid() == 0:
            if not shutil.which("runuser"):
                raise Unavailable("running as root and runuser is missing")
            user = _ensure_user()
            self.as_user = ["runuser", "-u", USER, "--"]
            self.uid, self.gid = user.pw_uid, user.pw_gid
        else:
            self.uid, self.gid = os.getuid(), os.getgid()
        self.runtime = self._own_dir("runtime", 0o700)
        self.home = self._own_dir("home", 0o700)
        self.zorvik = self._readable_copy(os.path.abspath(zorvik))
        self.screen = SCREEN
        config = os.path.join(self.scratch, "sway.conf")
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {SCREEN[0]}x{SCREEN[1]} scale 1\n")
            for line in config_lines:
                f.write(line + "\n")
        os.chmod(config, 0o644)
        self.env = {
            "HOME": self.home, "PATH": "/usr/bin:/bin", "XDG_RUNTIME_DIR": self.runtime,
            "LANG": "C.UTF-8",
        }
        sway_env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                        WLR_RENDERER="pixman")
        self.log = open(os.path.join(self.scratch, "sway.log"), "w")
        self.sway = subprocess.Popen([*self.as_user, "env", "-i", *self._env_args(sway_env),
                                      "sway", "-c", config],
                                     stdin=subprocess.DEVNULL, stdout=self.log,
                                     stderr=subprocess.STDOUT, start_new_session=True)
        self.keyboard = None
        self.pointer = None
        try:
            self.display = self._wait_for_socket()
            self.env["WAYLAND_DISPLAY"] = self.display
            self.env["SWAYSOCK"] = self._ipc_socket()
            # One virtual keyboard and one pointer for the whole session: a seat that loses its
            # last keyboard takes the keyboard focus away from every client.
            self.keyboard = self.spawn(["wtype", "-s", "3600000"])
            # Spoken from this process: as root the socket is ours to open, whoever owns it.
            self.pointer = VirtualPointer(self.runtime, self.display, *SCREEN)
        except BaseException:
            self.close()
            raise

    # Set-up -----------------------------------------------------------------------------

    def _own_dir(self, name, mode):
        path = os.path.join(self.scratch, name)
        os.mkdir(path, mode)
        os.chown(path, self.uid, self.gid)
        os.chmod(path, mode)
        return path

    def _readable_copy(self, path):
        """The game as the session's user can run it: a copy when the build tree is closed."""
        if not self.as_user or subprocess.run([*self.as_user, "test", "-x", path]).returncode == 0:
            return path
        copy = os.path.join(self.scratch, "zorvik")
        shutil.copy2(path, copy)
        os.chmod(copy, 0o755)
        return copy

    @staticmethod
    def _env_args(env):
        return [f"{k}={v}" for k, v in env.items()]

    def _wait_for_socket(self):
        def socket():
            if self.sway.poll() is not None:
                raise Unavailable("sway did not start: " + self._log_tail())
            for name in sorted(os.listdir(self.runtime)):
                if name.startswith("wayland-") and not name.endswith(".lock"):
                    if any(n.startswith("sway-ipc.") for n in os.listdir(self.runtime)):
                        return name
            return None
        try:
            return wait_until("sway's Wayland socket", socket)
        except Failure:
            raise Unavailable(f"sway made no Wayland socket within {TIMEOUT:.0f} s: "
                              + self._log_tail()) from None

    def _ipc_socket(self):
        return next(os.path.join(self.runtime, n) for n in os.listdir(self.runtime)
                    if n.startswith("sway-ipc."))

    def _log_tail(self):
        self.log.flush()
        with open(self.log.name) as f:
            lines = [l.strip() for l in f if "[ERROR]" in l or "error" in l.lower()]
        return " | ".join(lines[-3:]) or "no message"

    # Running things ---------------------------------------------------------------------

    def command(self, args, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        return [*self.as_user, "env", "-i", *self._env_args(env), *args]

    def spawn(self, args, extra_env=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        """Starts a program in a process group of its own, which stop() ends as a whole: a
        signal to runuser alone would leave the program running."""
        return subprocess.Popen(self.command(args, extra_env), stdin=subprocess.DEVNULL,
                                stdout=stdout, stderr=stderr, start_new_session=True)

    def run(self, args, extra_env=None):
        result = subprocess.run(self.command(args, extra_env), capture_output=True,
                                timeout=TIMEOUT)
        if result.returncode != 0:
            raise Failure(f"{args[0]} failed: {result.stderr.decode(errors='replace').strip()}")
        return result.stdout

    def start_game(self, extra_env=None, stderr=subprocess.DEVNULL):
        env = {"QT_QPA_PLATFORM": "wayland"}
        env.update(extra_env or {})
        return self.spawn([self.zorvik], env, stderr=stderr)

    def swaymsg(self, *args):
        return self.run(["swaymsg", *args])

    # Reading the desktop ----------------------------------------------------------------

    def windows(self):
        """The compositor's windows, each as the surface the client drew."""
        tree = json.loads(self.run(["swaymsg", "-t", "get_tree"]))
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                # sway's rect holds its own border; window_rect is the surface in it, which
                # holds the client's decorations when it draws them itself.
                rect, inner = node["rect"], node["window_rect"]
                found.append(Window(node["id"], node["name"], node["focused"],
                                    rect["x"] + inner["x"], rect["y"] + inner["y"],
                                    inner["width"], inner["height"]))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def screenshot(self):
        raw = self.run(["grim", "-t", "ppm", "-"])
        return Picture(raw)

    # Input ------------------------------------------------------------------------------

    def type(self, text):
        self.run(["wtype", text])

    def key(self, name):
        self.run(["wtype", "-k", name])

    def click(self, x, y):
        self.pointer.move(x, y)
        time.sleep(0.05)
        self.pointer.click(x, y)

    def click_then_key(self, x, y, name):
        """A click, and the key `name` pressed a few milliseconds after the button is up: its
        wtype is started before the click, held back by its input, which ends with the click."""
        typist = subprocess.Popen(self.command(["wtype", "-", "-k", name]),
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, start_new_session=True)
        try:
            self.click(x, y)
            typist.stdin.close()
            if typist.wait(timeout=TIMEOUT) != 0:
                raise Failure(f"wtype failed: {typist.stderr.read().decode(errors='replace')}")
        finally:
            stop(typist)
            typist.stderr.close()

    def drag(self, start, end, steps=10):
        self.pointer.move(*start)
        time.sleep(0.05)
        self.pointer.press()
        for i in range(1, steps + 1):
            time.sleep(0.03)
            self.pointer.move(start[0] + (end[0] - start[0]) * i / steps,
                              start[1] + (end[1] - start[1]) * i / steps)
        time.sleep(0.05)
        self.pointer.release()

    def close(self):
        if self.keyboard:
            stop(self.keyboard)
        if self.pointer:
            self.pointer.close()
        stop(self.sway, gently=True)
        self.log.close()
        shutil.rmtree(self.scratch, ignore_errors=True)


def stop(process, gently=False):
    """Ends a process started by the session, with its process group: runuser passes no
    SIGKILL on. A process that has already ended (runuser waits for its program) is left be."""
    if process.poll() is not None:
        return
    if gently:
        os.killpg(process.pid, signal.SIGTERM)
        try:
            process.wait(timeout=5)
            return
        except subprocess.TimeoutExpired:
            pass
    os.killpg(process.pid, signal.SIGKILL)
    process.wait()


class Window:
    """A window's title, whether it has the keyboard, and its surface in layout coordinates:
    its client area and any decorations the client draws around it."""

    # The most a client's own frame adds beside and below the client area, and above it.
    MAX_SIDE, MAX_TOP = 10, 40

    def __init__(self, con_id, name, focused, x, y, width, height):
        self.id, self.name, self.focused = con_id, name, focused
        self.surface = (x, y, width, height)

    def client(self, size):
        """Where a client area of `size` lies in the surface, or None if it cannot: in the middle
        across, with as much frame below it as beside it, and the title bar above."""
        sx, sy, width, height = self.surface
        side, odd = divmod(width - size[0], 2)
        top = height - size[1] - side
        if odd or not 0 <= side <= self.MAX_SIDE or not side <= top <= self.MAX_TOP:
            return None
        return Client(self, sx + side, sy + top, *size)

    def __repr__(self):
        x, y, width, height = self.surface
        return f"<{self.name!r} {width}x{height} at {x},{y}" + \
            (" focused" if self.focused else "") + ">"


class Client:
    """A window's client area in layout coordinates, and what lies above it on its surface."""

    def __init__(self, window, x, y, width, height):
        self.window = window
        self.id, self.name, self.focused = window.id, window.name, window.focused
        self.x, self.y, self.width, self.height = x, y, width, height

    def title_bar(self):
        """The surface's rows above the client area, as x, y, width, height."""
        sx, sy, width, _ = self.window.surface
        return sx, sy, width, self.y - sy

    def __repr__(self):
        return repr(self.window)


class Picture:
    """A screenshot in physical pixels."""

    def __init__(self, raw):
        parts = raw.split(maxsplit=4)
        if parts[0] != b"P6":
            raise Failure("grim gave no PPM image")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]

    def pixel(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.data[i:i + 3])
