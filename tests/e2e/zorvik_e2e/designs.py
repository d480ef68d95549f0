"""The game's windows, buttons and colours as the X11 tests look for them on screen; the
designs come from zorvik-layout (see layout)."""

from zorvik_e2e import layout

# The title bar a window draws above its client area where the window manager would draw
# buttons the design lacks, in logical pixels. Openbox, under which most real-window tests run,
# is such a window manager; x11_desktop says which others are.
OWN_TITLE_BAR = 28

TITLE = layout.window("Form3")
SELECT = layout.window("Form4")
GAME_OVER = layout.window("Form5")
LEVEL1 = layout.window("Form1")
LEVEL2 = layout.window("Form2")
LEVEL3 = layout.window("Form7")

CMD_START = layout.control("Form3", "cmdStart")
CMD_EXIT = layout.control("Form3", "cmdExit")
CMD_EASY = layout.control("Form4", "cmdEasy")
CMD_BACK = layout.control("Form4", "cmdBack")
CMD_LEVEL1 = layout.control("Form4", "cmdLevel1")
CMD_LEVEL2 = layout.control("Form4", "cmdLevel2")
CMD_LEVEL3 = layout.control("Form4", "cmdLevel3")
CMD_EXIT_TO_TITLE = layout.control("Form5", "cmdExit")
CMD_RETRY = layout.control("Form5", "cmdRetry")
CMD_EXIT_GAME = layout.control("Form5", "cmdExit2")
DIFFICULTY_BUTTONS = {
    "easy": CMD_EASY,
    "moderate": layout.control("Form4", "cmdModerate"),
    "hard": layout.control("Form4", "cmdHard"),
    "insane": layout.control("Form4", "cmdInsane"),
}

TITLE_BACK = (255, 192, 128)
SELECT_BACK = (192, 255, 192)
BOARD_GREEN = (0, 255, 0)
HERO_YELLOW = (255, 255, 0)
LEVEL1_MARKER = (128, 0, 128)
LEVEL3_MARKER = (128, 128, 128)
LEVEL1_BUTTON = (255, 192, 128)
PALETTE = {
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128),
    (128, 128, 0), (192, 192, 192), (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255),
    (255, 0, 0), (255, 0, 255), (255, 255, 0), (255, 255, 255),
}
