"""The game's window designs as the game itself holds them, printed by zorvik-layout: each
window's caption, client size and control boxes, in twips. The real-window tests take their
click targets and window sizes from here; CTest names the tool in ZORVIK_LAYOUT."""

import json
import os
import subprocess
from functools import lru_cache

TOOL_TIMEOUT = 30.0


@lru_cache(maxsize=None)
def _windows():
    tool = os.environ.get("ZORVIK_LAYOUT")
    if not tool:
        raise RuntimeError("ZORVIK_LAYOUT must name the zorvik-layout tool")
    result = subprocess.run([tool], capture_output=True, text=True, timeout=TOOL_TIMEOUT,
                            check=True)
    return json.loads(result.stdout)["windows"]


def window(name):
    """A window by its external name (Form1 to Form7), as the tests find it on screen: its
    caption and its client size in twips."""
    design = _windows()[name]
    return {"name": design["caption"], "size": tuple(design["size"])}


def control(window_name, control_name):
    """A control's box as Left, Top, Width, Height in twips."""
    return tuple(_windows()[window_name]["controls"][control_name])
