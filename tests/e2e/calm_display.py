#!/usr/bin/env python3
"""Counts how often the barriers of a dead Level 1 change colour on the real screen: about ten
times a second as designed, and at most three with the calm display, whichever source asks for
it: --calm, GTK's settings.ini, KDE's kdeglobals, GNOME's dconf database (written by gsettings
through dconf's own daemon), Debian's real desktop portal (xdg-desktop-portal with its GTK
backend, serving GNOME's enable-animations from a keyfile GSettings backend) and a stand-in
portal serving reduced-motion (which Debian's portal does not have yet). Two cases change the
setting while the board flashes (kdeglobals written, the portal's SettingChanged signal) and
count from then on. The portals run on private session buses; with a portal that is installed
but not running, the game must not start it.

The barriers of the board's top row are read straight from the X server many times a second
(one strip of pixels through their middle, clear of the Googas and of the game-over window),
and every change of that strip is one change on screen. Run it inside xvfb-run; it starts
openbox itself. A case whose programs are missing is skipped, saying why, and the test then
reports itself skipped (status 77) unless another case failed.
"""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

from zorvik_e2e.designs import LEVEL1
from zorvik_e2e.failure import Failure, verdict
from zorvik_e2e.real_game import private_runtime_dir, stop_game
from zorvik_e2e.walks import open_level1, step_onto_barrier
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager

WATCH_SECONDS = 4.0
MIN_SAMPLES_PER_SECOND = 100  # a change lasting 100 ms must be seen more than once
SAMPLE_PAUSE = 0.002  # leaves the game and the X server the processor on a small machine
STRIP_TOP_TWIPS = 250  # the middle of the top row of cells: Barrier(72), (62), (54), ...


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


class Strips:
    """Rows of screen pixels read directly from the X server, a millisecond or so each."""
    Z_PIXMAP = 2
    ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.POINTER(XImage)
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise Failure("cannot open the X display")
        self.root = self.x.XDefaultRootWindow(self.display)

    def read(self, x, y, width):
        image = self.x.XGetImage(self.display, self.root, x, y, width, 1, self.ALL_PLANES,
                                 self.Z_PIXMAP)
        if not image:
            raise Failure("XGetImage failed")
        row = ctypes.string_at(image.contents.data, image.contents.bytes_per_line)
        self.x.XDestroyImage(image)
        return row

    def close(self):
        self.x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.x.XCloseDisplay(self.display)


def changes_on_screen(strips, level, seconds):
    """Watches the barrier strip; returns the times of its changes and the samples taken."""
    y = level.point(LEVEL1, 0, STRIP_TOP_TWIPS)[1]
    last = strips.read(level.x, y, level.width)
    changes, samples = [], 0
    end = time.monotonic() + seconds
    while (now := time.monotonic()) < end:
        time.sleep(SAMPLE_PAUSE)
        row = strips.read(level.x, y, level.width)
        samples += 1
        if row != last:
            changes.append(now)
            last = row
    return changes, samples


def most_in_a_second(changes):
    return max((sum(1 for t in changes[i:] if t < start + 1.0)
                for i, start in enumerate(changes)), default=0)


DEBIAN_PYTHON = "/usr/bin/python3"  # holds python3-dbus and python3-gi
PORTAL = "/usr/libexec/xdg-desktop-portal"
PORTAL_GTK = "/usr/libexec/xdg-desktop-portal-gtk"
DCONF_SERVICE = "/usr/libexec/dconf-service"
PORTAL_NAME = "org.freedesktop.portal.Desktop"
PORTAL_PATH = "/org/freedesktop/portal/desktop"
SETTINGS = "org.freedesktop.portal.Settings"
SETTLE_AFTER_CHANGE = 0.5  # seconds for a changed setting to reach the game


class Skip(Exception):
    pass


def write_file(path, data):
    """As editors and settings tools do: a new file renamed over the old one."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".new", "wb" if isinstance(data, bytes) else "w") as f:
        f.write(data)
    os.replace(path + ".new", path)


class PrivateBus:
    """A session bus of our own; the services it starts get `env`."""

    def __init__(self, env):
        if not shutil.which("dbus-daemon"):
            raise Skip("dbus-daemon is not installed")
        self.env = env
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork",
                                        "--print-address=1"], stdout=subprocess.PIPE,
                                       stdin=subprocess.DEVNULL, env=env, text=True)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            raise Failure("the private session bus did not start")

    def client_env(self):
        return dict(self.env, DBUS_SESSION_BUS_ADDRESS=self.address)

    def gdbus(self, *args):
        if not shutil.which("gdbus"):
            raise Skip("gdbus (libglib2.0-bin) is not installed")
        done = subprocess.run(["gdbus", "call", "--session", *args], env=self.client_env(),
                              capture_output=True, text=True, timeout=20)
        if done.returncode != 0:
            raise Failure(f"gdbus {' '.join(args)}: {done.stderr.strip()}")
        return done.stdout.strip()

    def has_owner(self, name):
        return self.gdbus("--dest", "org.freedesktop.DBus", "--object-path",
                          "/org/freedesktop/DBus", "--method",
                          "org.freedesktop.DBus.NameHasOwner", name) == "(true,)"

    def close(self):
        self.daemon.terminate()
        self.daemon.wait()


class Setup:
    """What one case puts in place before the game starts, and changes while the board flashes."""

    def __init__(self, scratch, name):
        self.scratch = os.path.join(scratch, name)
        self.config = os.path.join(self.scratch, "config")  # the game's XDG_CONFIG_HOME
        os.makedirs(self.config)
        self.runtime = private_runtime_dir(self.scratch)
        self.bus = None
        self.stand_in = None

    def base_env(self):
        env = dict(os.environ, HOME=os.path.join(self.scratch, "home"),
                   XDG_CONFIG_HOME=self.config, XDG_RUNTIME_DIR=self.runtime)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return env

    def game_env(self):
        env = self.base_env()
        if self.bus:
            env["DBUS_SESSION_BUS_ADDRESS"] = self.bus.address
        return env

    def start_bus(self, **extra):
        self.bus = PrivateBus(dict(self.base_env(), **extra))

    def start_stand_in(self, reduced_motion):
        if not os.path.exists(DEBIAN_PYTHON):
            raise Skip(f"{DEBIAN_PYTHON} is not installed")
        self.start_bus()
        self.stand_in = subprocess.Popen(
            [DEBIAN_PYTHON, os.path.abspath(__file__), "--stand-in-portal", str(reduced_motion)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, env=self.bus.client_env(), text=True)
        ready = self.stand_in.stdout.readline().strip()
        if ready == "no dbus":
            raise Skip("python3-dbus or python3-gi is not installed")
        if ready != "ready":
            raise Failure(f"the stand-in portal did not start: {ready!r}")

    def tell_stand_in(self, reduced_motion):
        self.stand_in.stdin.write(f"{reduced_motion}\n")
        self.stand_in.stdin.flush()
        if self.stand_in.stdout.readline().strip() != "sent":
            raise Failure("the stand-in portal did not send SettingChanged")

    def close(self):
        if self.stand_in:
            self.stand_in.stdin.close()
            self.stand_in.wait()
        if self.bus:
            self.bus.close()


def nothing(setup):
    pass


def gtk_settings(setup):
    write_file(os.path.join(setup.config, "gtk-3.0", "settings.ini"),
               "[Settings]\ngtk-enable-animations=false\n")


def kde_globals(setup):
    write_file(os.path.join(setup.config, "kdeglobals"),
               "[General]\nColorScheme=BreezeDark\n\n[KDE]\nAnimationDurationFactor=0\n")


def gnome_dconf(setup):
    """gsettings writes through dconf's daemon on a bus that is gone before the game starts."""
    for program in ("gsettings", DCONF_SERVICE):
        if not shutil.which(program):
            raise Skip(f"{program} is not installed")
    bus = PrivateBus(dict(setup.base_env(), GSETTINGS_BACKEND="dconf"))
    try:
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface", "enable-animations",
                        "false"], env=bus.client_env(), check=True, timeout=20)
        database = os.path.join(setup.config, "dconf", "user")
        end = time.monotonic() + 10
        while not os.path.exists(database):
            if time.monotonic() > end:
                raise Failure("dconf wrote no database")
            time.sleep(0.05)
    finally:
        bus.close()


def portal_but_not_running(setup):
    """A bus on which the portal could be started: the game must leave it be."""
    setup.start_bus()


def real_portal(setup):
    """Debian's portal with its GTK backend, which reads GSettings from a keyfile."""
    for program in (PORTAL, PORTAL_GTK):
        if not os.path.exists(program):
            raise Skip(f"{program} is not installed")
    portal_config = os.path.join(setup.scratch, "portal-config")
    write_file(os.path.join(portal_config, "glib-2.0", "settings", "keyfile"),
               "[org/gnome/desktop/interface]\nenable-animations=false\n")
    setup.start_bus(XDG_CONFIG_HOME=portal_config, GSETTINGS_BACKEND="keyfile",
                    XDG_CURRENT_DESKTOP="GNOME")
    answer = setup.bus.gdbus("--dest", PORTAL_NAME, "--object-path", PORTAL_PATH, "--method",
                             f"{SETTINGS}.Read", "org.gnome.desktop.interface",
                             "enable-animations")
    if answer != "(<<false>>,)":
        raise Failure(f"the portal answers enable-animations with {answer}")


def stand_in(reduced_motion):
    return lambda setup: setup.start_stand_in(reduced_motion)


def kde_globals_written(setup):
    kde_globals(setup)


def stand_in_changed(setup):
    setup.tell_stand_in(1)


def watch_death(zorvik, args, setup, strips, change):
    game = subprocess.Popen([zorvik, *args], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, env=setup.game_env())
    try:
        level = open_level1("easy")
        step_onto_barrier()  # onto Barrier(64)
        before = None
        if change:
            before = changes_on_screen(strips, level, 2.0)
            change(setup)
            time.sleep(SETTLE_AFTER_CHANGE)
        return before, changes_on_screen(strips, level, WATCH_SECONDS)
    finally:
        stop_game(game)


# (what, arguments, set up before the start, changed while flashing, (least, most) changes in
# any second; before a change, as designed)
AS_DESIGNED = (6, 12)
CALM = (2, 3)
CASES = [
    ("as designed", [], nothing, None, AS_DESIGNED),
    ("--calm", ["--calm"], nothing, None, CALM),
    ("GTK settings.ini", [], gtk_settings, None, CALM),
    ("KDE kdeglobals", [], kde_globals, None, CALM),
    ("GNOME dconf database, no portal", [], gnome_dconf, None, CALM),
    ("portal installed, not running", [], portal_but_not_running, None, AS_DESIGNED),
    ("portal: GNOME enable-animations", [], real_portal, None, CALM),
    ("portal: reduced-motion", [], stand_in(1), None, CALM),
    ("portal: reduced-motion 0", [], stand_in(0), None, AS_DESIGNED),
    ("kdeglobals written while flashing", [], nothing, kde_globals_written, CALM),
    ("portal's reduced-motion changed while flashing", [], stand_in(0), stand_in_changed, CALM),
]


def check_rate(what, changes, samples, seconds, least, most, problems):
    rate = samples / seconds
    peak = most_in_a_second(changes)
    print(f"{what}: {len(changes)} changes in {seconds:.0f} s, at most {peak} in one second "
          f"({rate:.0f} samples a second)")
    if rate < MIN_SAMPLES_PER_SECOND:
        problems.append(f"{what}: only {rate:.0f} samples a second")
    if not least <= peak <= most:
        problems.append(f"{what}: {peak} changes in one second, expected {least} to {most}")


def run_case(zorvik, scratch, index, case, strips, problems):
    what, args, prepare, change, (least, most) = case
    setup = Setup(scratch, f"case{index}")
    try:
        prepare(setup)
        before, (changes, samples) = watch_death(zorvik, args, setup, strips, change)
        if before:
            check_rate(f"{what} (before)", *before, 2.0, *AS_DESIGNED, problems)
        check_rate(what, changes, samples, WATCH_SECONDS, least, most, problems)
        if prepare is portal_but_not_running and setup.bus.has_owner(PORTAL_NAME):
            problems.append(f"{what}: the game started the portal")
    finally:
        setup.close()


def stand_in_portal(reduced_motion):
    """The portal's Settings for reduced-motion alone, in the shape of newer portals (a plain
    variant); a number on stdin changes it and sends SettingChanged."""
    try:
        import dbus
        import dbus.service
        from dbus.mainloop.glib import DBusGMainLoop
        from gi.repository import GLib
    except ImportError:
        print("no dbus", flush=True)
        return 0
    DBusGMainLoop(set_as_default=True)
    state = {"value": reduced_motion}

    class Settings(dbus.service.Object):
        @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
        def Read(self, namespace, key):
            if (namespace, key) != ("org.freedesktop.appearance", "reduced-motion"):
                raise dbus.exceptions.DBusException("Requested setting not found",
                                                    name="org.freedesktop.portal.Error.NotFound")
            return dbus.UInt32(state["value"])

        @dbus.service.signal(SETTINGS, signature="ssv")
        def SettingChanged(self, namespace, key, value):
            pass

    bus = dbus.SessionBus()
    name = dbus.service.BusName(PORTAL_NAME, bus)  # noqa: F841  (held while serving)
    settings = Settings(bus, PORTAL_PATH)
    loop = GLib.MainLoop()

    def line_in(source, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        state["value"] = int(line)
        settings.SettingChanged("org.freedesktop.appearance", "reduced-motion",
                                dbus.UInt32(state["value"]))
        print("sent", flush=True)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, line_in)
    print("ready", flush=True)
    loop.run()
    return 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--stand-in-portal":
        return stand_in_portal(int(sys.argv[2]))
    zorvik = os.path.abspath(sys.argv[1])
    wm = start_window_manager()
    strips = Strips()
    problems, skipped = [], []
    try:
        with tempfile.TemporaryDirectory() as scratch:
            for index, case in enumerate(CASES):
                try:
                    run_case(zorvik, scratch, index, case, strips, problems)
                except Skip as why:
                    print(f"SKIPPED: {case[0]}: {why}")
                    skipped.append(case[0])
                except Failure as failure:
                    problems.append(f"{case[0]}: {failure}")
    finally:
        strips.close()
        stop_window_manager(wm)
    return verdict(problems, "calm_display", skipped, len(CASES))


if __name__ == "__main__":
    sys.exit(main())
