"""A route played into zorvik-testhost as real X input, and the screen checked against the
game's state: whenever the set of windows on screen changes, each window that came up must show
its look, each window that went must be gone."""

from zorvik_e2e import layout
from zorvik_e2e.designs import BOARD_GREEN, CMD_LEVEL1, HERO_YELLOW, SELECT_BACK, TITLE_BACK
from zorvik_e2e.failure import Failure
from zorvik_e2e.twips import inside
from zorvik_e2e.x_input import key
from zorvik_e2e.x_windows import Window, click, expect_pixel, wait_active, wait_gone, wait_window

DESIGNS = {form: layout.window(form) for form in ("Form1", "Form2", "Form3", "Form4", "Form5",
                                                  "Form7")}

# What a window shows as it comes on screen: points in twips, their colours.
LOOKS = {
    "Form3": [((5000, 2000), TITLE_BACK, "the title background")],
    "Form4": [(inside(CMD_LEVEL1), SELECT_BACK, "the empty level column")],
    "Form1": [((1250, 1250), BOARD_GREEN, "bare board on cell (2, 2)"),
              ((750, 750), HERO_YELLOW, "the hero on its starting cell (1, 1)")],
    "Form2": [((1750, 750), BOARD_GREEN, "bare board on cell (3, 1)"),
              ((750, 750), HERO_YELLOW, "the hero on its starting cell (1, 1)")],
    "Form7": [((1250, 1250), BOARD_GREEN, "bare board on cell (2, 2)"),
              ((3750, 1250), HERO_YELLOW, "the hero on its starting cell (7, 2)")],
}

KEY_NAMES = {13: "Return"}


def shown_windows(state):
    return {name for name, window in state["windows"].items() if window["state"] == "shown"}


def check_screen(shown, before, windows, shots, label):
    """Waits until the screen shows exactly the windows in `shown`; checks the new ones' look."""
    for form in sorted(before - shown):
        wait_gone(DESIGNS[form], form)
        windows.pop(form, None)
    for form in sorted(shown):
        windows[form] = wait_window(DESIGNS[form], form)
    for form in sorted(shown - before):
        for twips, colour, what in LOOKS[form]:
            expect_pixel(shots, f"{label}-{form}", windows[form], DESIGNS[form], twips, colour,
                         f"{form}: {what}")


def key_name(code):
    if code in KEY_NAMES:
        return KEY_NAMES[code]
    if chr(code).isascii() and chr(code).isalnum():
        return chr(code)
    raise Failure(f"no key types character code {code}")


def send(event, window):
    """The event as real X input to its window, which must be the active one."""
    wait_active(window, event.window)
    if event.kind == "click":
        # Read afresh: the window manager may have moved the window since it came up.
        click(Window(window.wid), DESIGNS[event.window],
              layout.control(event.window, event.detail))
    elif event.kind == "key":
        key(key_name(int(event.detail)), window=window.wid)
    else:
        raise Failure(f"cannot send '{event.line}' as X input")
