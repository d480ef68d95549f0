"""A desktop for the real windows: a virtual X server of the test's own where it needs one
(xvfb-run gives the others theirs), and a window manager on it, without which no window ever
becomes active."""

import os
import signal
import subprocess

from zorvik_e2e.failure import Failure
from zorvik_e2e.waiting import TIMEOUT, wait_until
from zorvik_e2e.x_input import x_property

WINDOW_MANAGERS = {
    "openbox": ["openbox"],
    "fluxbox": ["fluxbox"],
    # metacity and xfwm4 want a session bus of their own.
    "metacity": ["dbus-run-session", "--", "metacity"],
    # Not in the test command (heavy, or the same as one that is); for runs by hand.
    "xfwm4": ["dbus-run-session", "--", "xfwm4", "--compositor=off"],
    "icewm": ["icewm"],
    "kwin_x11": ["dbus-run-session", "--", "kwin_x11"],
}


def start_x_server():
    """Xvfb on a display it picks itself, named in DISPLAY from here on; returns it once it
    takes connections."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0",
         "1280x1024x24"], pass_fds=[write_end], stdin=subprocess.DEVNULL,
        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displayfd:
        number = displayfd.readline().strip()
    if not number:
        server.kill()
        server.wait()
        raise Failure("the virtual X server did not start")
    os.environ["DISPLAY"] = f":{number}"
    os.environ.pop("XAUTHORITY", None)  # this server takes local clients without a cookie
    return server


# fluxbox now and then gives up at start-up, or stalls, without taking the screen; a window
# manager that has not taken the screen in time is started again, this many times in all.
START_ATTEMPTS = 3


def start_window_manager(name="openbox"):
    """The window manager, once it has taken the screen and published its work area; in a
    process group of its own, which stop_window_manager ends."""
    for attempt in range(1, START_ATTEMPTS + 1):
        wm = subprocess.Popen(WINDOW_MANAGERS[name], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                              start_new_session=True)
        try:
            wait_until(name, lambda: wm.poll() is not None
                       or "window id" in x_property("_NET_SUPPORTING_WM_CHECK"),
                       timeout=TIMEOUT / 2)
        except Failure:
            pass
        if wm.poll() is None and "window id" in x_property("_NET_SUPPORTING_WM_CHECK"):
            break
        stop_window_manager(wm)
        if attempt == START_ATTEMPTS:
            raise Failure(f"{name} ended at start-up {START_ATTEMPTS} times")
    try:
        wait_until(f"{name}'s work area", lambda: "=" in x_property("_NET_WORKAREA"),
                   timeout=3.0)
    except Failure:
        pass  # kwin_x11 publishes none: the work area is then the whole screen
    return wm


def stop_window_manager(wm):
    # fluxbox now and then lets SIGTERM pass unheeded.
    for sig in (signal.SIGTERM, signal.SIGKILL):
        try:
            os.killpg(wm.pid, sig)
            wm.wait(timeout=5)
            return
        except subprocess.TimeoutExpired:
            continue
        except ProcessLookupError:
            return
