"""The whole-program measures, run inside a virtual display (bench/run starts it)."""

import dataclasses
import json
import subprocess

import harness_args
import sessions
from desktop import Desktop
from figures import save

TWIPS_PER_PIXEL = 15  # as the front end sizes its windows and places its controls


def layout_in_pixels(tool):
    """The window designs zorvik-layout prints, with every size and box in logical pixels."""
    windows = json.loads(subprocess.run([tool], check=True, capture_output=True,
                                        text=True).stdout)["windows"]

    def pixels(twips):
        return [round(t / TWIPS_PER_PIXEL) for t in twips]

    def in_pixels(design):
        return {"caption": design["caption"], "size": pixels(design["size"]),
                "controls": {name: pixels(box) for name, box in design["controls"].items()}}

    return {name: in_pixels(design) for name, design in windows.items()}


def main():
    args, paths = harness_args.parse()
    layout = layout_in_pixels(paths["zorvik-layout"])
    settings = sessions.SMOKE if args.smoke else sessions.FULL
    if args.runs:
        settings = dataclasses.replace(settings, runs=args.runs)
    save(args.out, sessions.measure(Desktop(paths, layout), paths, settings))


if __name__ == "__main__":
    main()
