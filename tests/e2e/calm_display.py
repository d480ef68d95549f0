#!/usr/bin/env python3
"""Counts how often the barriers of a dead Level 1 change colour on the real screen: about ten
times a second as designed, at most three times with --calm, and at most three when the
desktop's GTK settings ask for no animations.

The barriers of the board's top row are read straight from the X server many times a second
(one strip of pixels through their middle, clear of the Googas and of the game-over window),
and every change of that strip is one change on screen. Run it inside xvfb-run; it starts
openbox itself.
"""

import ctypes
import ctypes.util
import os
import subprocess
import sys
import tempfile
import time

from zorvik_e2e.designs import LEVEL1
from zorvik_e2e.failure import Failure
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


def changes_on_screen(strips, level):
    """Watches the barrier strip; returns the times of its changes and the samples taken."""
    y = level.point(LEVEL1, 0, STRIP_TOP_TWIPS)[1]
    last = strips.read(level.x, y, level.width)
    changes, samples = [], 0
    end = time.monotonic() + WATCH_SECONDS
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


def watch_death(zorvik, args, scratch, config_home, strips):
    env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch),
               XDG_CONFIG_HOME=config_home)
    game = subprocess.Popen([zorvik, *args], stdin=subprocess.DEVNULL,
                            stdout=subprocess.DEVNULL, env=env)
    try:
        level = open_level1("easy")
        step_onto_barrier()  # onto Barrier(64)
        return changes_on_screen(strips, level)
    finally:
        stop_game(game)


def config_folder(scratch, name, settings):
    folder = os.path.join(scratch, name)
    if settings:
        os.makedirs(os.path.join(folder, "gtk-3.0"))
        with open(os.path.join(folder, "gtk-3.0", "settings.ini"), "w") as f:
            f.write(settings)
    else:
        os.makedirs(folder)
    return folder


def main():
    zorvik = os.path.abspath(sys.argv[1])
    # (what, arguments, GTK settings, (least, most) changes in any second)
    cases = [
        ("as designed", [], None, (6, 12)),
        ("--calm", ["--calm"], None, (2, 3)),
        ("desktop without animations", [], "[Settings]\ngtk-enable-animations=false\n", (2, 3)),
    ]
    wm = start_window_manager()
    strips = Strips()
    problems = []
    try:
        with tempfile.TemporaryDirectory() as scratch:
            for i, (what, args, settings, (least, most)) in enumerate(cases):
                home = config_folder(scratch, f"config{i}", settings)
                changes, samples = watch_death(zorvik, args, scratch, home, strips)
                rate = samples / WATCH_SECONDS
                peak = most_in_a_second(changes)
                print(f"{what}: {len(changes)} changes in {WATCH_SECONDS:.0f} s, at most {peak} "
                      f"in one second ({rate:.0f} samples a second)")
                if rate < MIN_SAMPLES_PER_SECOND:
                    problems.append(f"{what}: only {rate:.0f} samples a second")
                if not least <= peak <= most:
                    problems.append(f"{what}: {peak} changes in one second, "
                                    f"expected {least} to {most}")
    except Failure as failure:
        problems.append(str(failure))
    finally:
        strips.close()
        stop_window_manager(wm)
    for problem in problems:
        print(f"FAILED: {problem}", file=sys.stderr)
    if problems:
        return 1
    print("calm_display passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
