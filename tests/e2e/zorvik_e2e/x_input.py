"""The X server seen and driven from outside, as by a player: xdotool for the mouse and the
keyboard and for finding windows, xprop and xwininfo for what a window tells the window
manager and where it lies. Input that does not go in is a Failure; a question with no answer
gives empty output."""

import subprocess

from zorvik_e2e.failure import Failure
from zorvik_e2e.waiting import TIMEOUT


def run(*args, timeout=TIMEOUT):
    return subprocess.run(args, capture_output=True, text=True, timeout=timeout)


def _xdotool_input(*args):
    result = run("xdotool", *args)
    if result.returncode != 0:
        raise Failure(f"xdotool {' '.join(args)} failed: {result.stderr.strip()}")


def _keys(names, window, delay_ms):
    args = ["key"]
    if window:
        args += ["--window", window]
    if delay_ms is not None:
        args += ["--delay", str(delay_ms)]
    return [*args, *names]


def click_at(x, y, then_keys=()):
    """A left click at a point of the screen; `then_keys` pressed right after it by the same
    xdotool, well within a millisecond."""
    _xdotool_input("mousemove", str(int(x)), str(int(y)), "click", "1",
                   *(_keys(then_keys, None, None) if then_keys else []))


def move_pointer(x, y):
    _xdotool_input("mousemove", str(int(x)), str(int(y)))


def left_button(down):
    """The left button pressed, or released, where the pointer is."""
    _xdotool_input("mousedown" if down else "mouseup", "1")


def press_and_release_at(x, y):
    """The left button pressed and released at a point by one xdotool, back to back."""
    _xdotool_input("mousemove", str(int(x)), str(int(y)), "mousedown", "1", "mouseup", "1")


def key(*names, window=None, delay_ms=None):
    """Keys pressed in turn, to the window with the keyboard or, sent, to `window`."""
    _xdotool_input(*_keys(names, window, delay_ms))


def type_text(text, delay_ms=None):
    """Characters typed in turn; xdotool's own delay between them unless one is given."""
    args = ["type"] if delay_ms is None else ["type", "--delay", str(delay_ms)]
    _xdotool_input(*args, text)


def activate(wid):
    """Asks the window manager to bring a window to the front, as a taskbar does. A window
    gone meanwhile is no fault."""
    run("xdotool", "windowactivate", wid)


def move(wid, x, y):
    """Moves a window to (x, y) of the screen, as a player drags it there by its title bar."""
    run("xdotool", "windowmove", wid, str(x), str(y))


def request_close(wid):
    """The window manager's close request (WM_DELETE_WINDOW), as from a title bar's close
    button."""
    run("wmctrl", "-i", "-c", wid)


def active_window():
    return run("xdotool", "getactivewindow").stdout.strip()


def visible_window_ids(name=None, pid=None, sync=False):
    """The ids of the mapped windows whose whole name matches the pattern `name`, or of process
    `pid`; with `sync`, xdotool waits until there is one (TimeoutExpired after TIMEOUT)."""
    args = ["search", "--onlyvisible"]
    if sync:
        args.append("--sync")
    args += ["--name", f"^{name}$"] if name is not None else ["--pid", str(pid)]
    return run("xdotool", *args).stdout.split()


def display_size():
    return tuple(int(v) for v in run("xdotool", "getdisplaygeometry").stdout.split())


def window_info(wid):
    """xwininfo's fields of a window, by name."""
    info = run("xwininfo", "-id", wid).stdout
    return dict(line.strip().split(":", 1) for line in info.splitlines() if ":" in line)


def x_property(name, wid=None):
    """A property of a window, or of the root window, as xprop prints it."""
    return run("xprop", *(["-id", wid] if wid else ["-root"]), name).stdout


def cardinals(name, wid=None):
    """A property's numbers, or None where it is not set."""
    out = x_property(name, wid)
    if "=" not in out:
        return None
    return [int(v, 0) for v in out.split("=", 1)[1].replace(" ", "").split(",")]
