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

from zorvik_e2e.designs import GAME_OVER, LEVEL1, LEVEL1_MARKER
from zorvik_e2e.failure import Failure
from zorvik_e2e.real_game import private_runtime_dir, start_game, stop_game
from zorvik_e2e.walks import open_level1, step_onto_barrier
from zorvik_e2e.window_manager import start_window_manager, stop_window_manager
from zorvik_e2e.x_input import click_at
from zorvik_e2e.x_windows import expect_pixel, wait_active


def main():
    zorvik = os.path.abspath(sys.argv[1])
    wm = start_window_manager()
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_RUNTIME_DIR=private_runtime_dir(scratch))
        game = start_game(zorvik, None, env)
        try:
            level = open_level1("easy")
            over = step_onto_barrier()  # onto Barrier(64)
            # The click lands on the level window outside the game-over window's frame.
            click_at(*level.point(LEVEL1, 250, 5250))
            wait_active(over, "game-over, given the keyboard back by the dead level")
            expect_pixel(None, "on-top", over, GAME_OVER, (150, 150), LEVEL1_MARKER,
                         "the game-over window back in front of the dead level")
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            stop_game(game)
            stop_window_manager(wm)
    print("game_over_on_top passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
