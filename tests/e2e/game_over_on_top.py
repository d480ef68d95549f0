#!/usr/bin/env python3
"""The game-over window cannot be buried under the dead level: a click on the dead board lets
the window manager raise and activate the level over the game-over window (both are centred);
the disabled level hands the keyboard back at once, and the death ticks, which show the
game-over window again, keep it in front.

Run it inside xvfb-run; it starts openbox itself.
"""

import os
import sys
import tempfile

from playthrough import (GAME_OVER, LEVEL1, LEVEL1_MARKER, TIMEOUT, Failure, expect_pixel, run,
                         start_window_manager, wait_active, wait_window)
from real_game import open_level1, private_runtime_dir, start_game, stop_game


def main():
    zorvik = os.path.abspath(sys.argv[1])
    wm = start_window_manager()
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
        game = start_game(zorvik, None, env)
        try:
            level = open_level1("easy")
            run("xdotool", "type", "--delay", "0", "8")  # onto Barrier(64)
            over = wait_window(GAME_OVER, "game-over")
            wait_active(over, "game-over")
            # The click lands on the level window outside the game-over window's frame.
            x, y = level.point(LEVEL1, 250, 5250)
            run("xdotool", "mousemove", str(x), str(y), "click", "1")
            wait_active(over, "game-over, given the keyboard back by the dead level")
            expect_pixel(None, "on-top", over, GAME_OVER, (150, 150), LEVEL1_MARKER,
                         "the game-over window back in front of the dead level")
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            stop_game(game)
            wm.terminate()
            wm.wait()
    print("game_over_on_top passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
