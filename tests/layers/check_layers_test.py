#!/usr/bin/env python3
"""The layer check on small trees: it passes a tree whose includes point down and names the
file and line of each include that points up, sideways to a neighbour, into Qt or into another
system library from the core, however the include is spelt and whatever the file's suffix."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")


def run_on(files):
    with tempfile.TemporaryDirectory() as root:
        src = pathlib.Path(root) / "src"
        for path, text in files.items():
            (src / path).parent.mkdir(parents=True, exist_ok=True)
            (src / path).write_text(text)
        result = subprocess.run([sys.executable, str(CHECK), str(src)], capture_output=True,
                                text=True)
        return result.returncode, result.stdout


GOOD = {
    "toolkit/game.h": "#pragma once\n#include <vector>\n#include <cstdint>\n",
    "engine/hero.h": '#include "toolkit/game.h"\n#include "hero_parts.inl"\n',
    "engine/hero_parts.inl": '#include "../toolkit/game.h"\n',
    "levels/level1/level1.h": '#include "engine/hero.h"\n#include "toolkit/game.h"\n',
    "screens/title.cpp": '#include "engine/hero.h"\n',
    "app/program.cpp": '#include "levels/level1/level1.h"\n#include "screens/title.h"\n',
    "ui/widgets/board.cpp": '#include <QWidget>\n#include "app/program.h"\n',
    "ui/desktop/hints.h": "#pragma once\n",
    "ui/sound/cues.h": '#include "ui/desktop/hints.h"\n',
    "ui/speech/reader.cpp": '#include "ui/widgets/board.h"\n#include "ui/sound/cues.h"\n',
    "ui/front/window.h": "#pragma once\n",
    "ui/front/window.cpp": '#include "ui/speech/reader.h"\n#include "ui/desktop/hints.h"\n',
    "ui/start/run.cpp": '#include "ui/front/window.h"\n',
    "main.cpp": '#include "ui/start/run.h"\n',
}


class LayerCheck(unittest.TestCase):
    def test_includes_that_point_down_pass(self):
        code, out = run_on(GOOD)
        self.assertEqual(code, 0, out)

    def test_each_wrong_include_is_named_with_file_and_line(self):
        cases = [
            ("engine/hero.cpp", '#include "engine/hero.h"\n#include "levels/level1/level1.h"\n',
             "src/engine/hero.cpp:2: engine includes levels/level1", "up the order"),
            ("levels/level3/design.cpp", '#include "app/program.h"\n',
             "src/levels/level3/design.cpp:1: levels/level3 includes app", "up the order"),
            ("levels/level2/ticks.cpp", '#include "levels/level1/level1.h"\n',
             "src/levels/level2/ticks.cpp:1: levels/level2 includes levels/level1", "neighbour"),
            ("screens/select.cpp", '\n#include "levels/level1/level1.h"\n',
             "src/screens/select.cpp:2: screens includes levels/level1", "neighbour"),
            ("toolkit/clock.cpp", "#include <QTimer>\n",
             "src/toolkit/clock.cpp:1: toolkit includes Qt <QTimer>", ""),
            ("app/program.cpp", "#include <QtCore/QString>\n",
             "src/app/program.cpp:1: app includes Qt", ""),
            ("ui/front/window.cpp", '#include "ui/start/run.h"\n',
             "src/ui/front/window.cpp:1: ui/front includes ui/start", "up the order"),
            ("ui/widgets/board.cpp", '#include "ui/front/window.h"\n',
             "src/ui/widgets/board.cpp:1: ui/widgets includes ui/front", "up the order"),
            ("ui/desktop/hints.cpp", '#include "ui/widgets/board.h"\n',
             "src/ui/desktop/hints.cpp:1: ui/desktop includes ui/widgets", "neighbour"),
            ("ui/sound/cues.cpp", '#include "ui/speech/reader.h"\n',
             "src/ui/sound/cues.cpp:1: ui/sound includes ui/speech", "up the order"),
        ]
        for path, text, named, kind in cases:
            with self.subTest(path=path):
                code, out = run_on({**GOOD, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertIn(kind, out)
                self.assertEqual(len(out.strip().splitlines()), 1, out)

    def test_the_ways_round_the_order_are_named_too(self):
        cases = [
            # A path from the including file's own folder reaches the front end.
            ("engine/hero.cpp", '#include "../ui/front/window.h"\n',
             "src/engine/hero.cpp:1: engine includes ui/front", "up the order"),
            ("toolkit/clock.cpp", '#include "toolkit/../app/program.h"\n',
             "src/toolkit/clock.cpp:1: toolkit includes app", "up the order"),
            ("engine/hero.cpp", '#include "../../outside.h"\n',
             'src/engine/hero.cpp:1: "../../outside.h" is outside src', ""),
            # System libraries other than the standard one stay out of the core.
            ("toolkit/clock.cpp", "#include <xcb/xcb.h>\n",
             "src/toolkit/clock.cpp:1: toolkit includes <xcb/xcb.h>", "not the C++ standard"),
            ("app/program.cpp", "#include <pulse/stream.h>\n",
             "src/app/program.cpp:1: app includes <pulse/stream.h>", "not the C++ standard"),
            ("engine/hero.cpp", "#include <unistd.h>\n",
             "src/engine/hero.cpp:1: engine includes <unistd.h>", "not the C++ standard"),
            # Inline and template files are read like the rest.
            ("engine/hero.inl", '#include "app/program.h"\n',
             "src/engine/hero.inl:1: engine includes app", "up the order"),
            ("levels/level1/tracks.hpp", "#include <QPoint>\n",
             "src/levels/level1/tracks.hpp:1: levels/level1 includes Qt <QPoint>", ""),
        ]
        for path, text, named, kind in cases:
            with self.subTest(path=path, text=text):
                code, out = run_on({**GOOD, path: text})
                self.assertEqual(code, 1, out)
                self.assertIn(named, out)
                self.assertIn(kind, out)
                self.assertEqual(len(out.strip().splitlines()), 1, out)

    def test_the_front_end_may_include_any_system_library(self):
        code, out = run_on({**GOOD, "ui/desktop/hints.cpp": "#include <xcb/xcb.h>\n"
                                                            "#include <pulse/stream.h>\n"})
        self.assertEqual(code, 0, out)

    def test_a_file_outside_every_layer_is_reported(self):
        code, out = run_on({**GOOD, "patrols/patrol.cpp": "\n"})
        self.assertEqual(code, 1)
        self.assertIn("patrols/patrol.cpp: in no layer", out)

    def test_a_front_end_file_outside_its_folders_is_reported(self):
        code, out = run_on({**GOOD, "ui/loose.cpp": "\n"})
        self.assertEqual(code, 1)
        self.assertIn("ui/loose.cpp: in no layer", out)


if __name__ == "__main__":
    unittest.main()
