"""The game's windows on an X screen: found by title and design size, waited for until they
settle, clicked on their buttons, and the screen read pixel by pixel."""

import os
import subprocess
import time

from zorvik_e2e.designs import OWN_TITLE_BAR
from zorvik_e2e.failure import Failure
from zorvik_e2e.twips import TWIPS_PER_PIXEL, centre
from zorvik_e2e.waiting import POLL, TIMEOUT, wait_until
from zorvik_e2e import x_input

# Whether the windows draw their own title bar above the client area: they do under openbox,
# where most tests run; x11_desktop sets it for the window manager it runs under.
OWN_BAR_EXPECTED = True


class Window:
    def __init__(self, wid):
        self.wid = wid
        fields = x_input.window_info(wid)
        self.x = int(fields["Absolute upper-left X"])
        self.y = int(fields["Absolute upper-left Y"])
        self.width = int(fields["Width"])
        self.height = int(fields["Height"])
        self.viewable = fields["Map State"].strip() == "IsViewable"

    def scale_for(self, design):
        return self.width / (design["size"][0] / TWIPS_PER_PIXEL)

    def bar_for(self, design):
        """The height of the window's own title bar above its client area (0 without one), or
        None where the window is not of the design's size."""
        # Qt's high-DPI scale factor multiplies both sides alike.
        w, h = (v / TWIPS_PER_PIXEL for v in design["size"])
        s = self.width / w
        bar = OWN_TITLE_BAR * s if OWN_BAR_EXPECTED else 0
        return round(bar) if s > 0 and abs(self.height - bar - h * s) < 1.5 else None

    def fits(self, design):
        return self.viewable and self.bar_for(design) is not None

    def point(self, design, twips_x, twips_y):
        s = self.scale_for(design)
        return (self.x + int(twips_x / TWIPS_PER_PIXEL * s),
                self.y + (self.bar_for(design) or 0) + int(twips_y / TWIPS_PER_PIXEL * s))


def visible_windows(name):
    return [Window(wid) for wid in x_input.visible_window_ids(name=name)]


def visible_windows_of(pid):
    """The windows of process `pid` that are on screen now, with their geometry."""
    windows = []
    for wid in x_input.visible_window_ids(pid=pid):
        try:
            window = Window(wid)
        except (KeyError, ValueError):
            continue  # gone between the search and the query
        if window.viewable:
            windows.append(window)
    return windows


def find(design):
    def match():
        for w in visible_windows(design["name"]):
            if w.fits(design):
                return w
        return None
    return match


def wait_window(design, what):
    # --sync waits for the title to appear; the size then tells the three "Zorvik" windows apart.
    try:
        x_input.visible_window_ids(name=design["name"], sync=True)
    except subprocess.TimeoutExpired:
        raise Failure(f"timed out waiting for the {what} window")
    # The first window takes its own title bar once active, and is placed again.
    def settled():
        first = find(design)()
        if not first:
            return None
        time.sleep(POLL)
        again = find(design)()
        same = again and (again.wid, again.x, again.y) == (first.wid, first.x, first.y)
        return again if same else None
    return wait_until(f"the {what} window", settled)


def wait_gone(design, what):
    wait_until(f"the {what} window to go", lambda: find(design)() is None)


def wait_active(window, what):
    wait_until(f"the {what} window to become active",
               lambda: x_input.active_window() == window.wid)


def click(window, design, box):
    x_input.click_at(*window.point(design, *centre(box)))


class Screen:
    """One screenshot of the whole screen."""

    def __init__(self, shots, label):
        raw = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                             capture_output=True, timeout=TIMEOUT).stdout
        parts = raw.split(maxsplit=4)
        if parts[0] != b"P6":
            raise Failure("screenshot is not a PPM image")
        self.width, self.height = int(parts[1]), int(parts[2])
        self.data = parts[4]
        self.raw = raw
        if shots:
            path = os.path.join(shots, f"{label}.png")
            subprocess.run(["convert", "ppm:-", path], input=raw, timeout=TIMEOUT, check=True)

    def pixel(self, point):
        x, y = point
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def expect_pixel(shots, label, window, design, twips, expected, what):
    """Takes screenshots until the pixel at `twips` has the expected colour (or is in the set)."""
    def ok():
        screen = Screen(None, label)
        colour = screen.pixel(window.point(design, *twips))
        good = colour in expected if isinstance(expected, set) else colour == expected
        return screen if good else None
    try:
        screen = wait_until(what, ok, timeout=5.0)
    except Failure:
        colour = Screen(shots, label + "-failed").pixel(window.point(design, *twips))
        raise Failure(f"{what}: found {colour}, expected {expected}")
    if shots:
        subprocess.run(["convert", "ppm:-", os.path.join(shots, f"{label}.png")],
                       input=screen.raw, timeout=TIMEOUT, check=True)
    return screen
