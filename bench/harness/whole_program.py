"""The whole-program measures, run inside a virtual display (bench/run starts it)."""

import argparse
import dataclasses
import json
import subprocess

import sessions
from desktop import Desktop
from figures import save


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--paths", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--smoke", action="store_true")
    parser.add_argument("--runs", type=int)
    args = parser.parse_args()

    with open(args.paths) as f:
        paths = json.load(f)
    layout = json.loads(subprocess.run([paths["layout_dump"]], check=True, capture_output=True,
                                       text=True).stdout)
    settings = sessions.SMOKE if args.smoke else sessions.FULL
    if args.runs:
        settings = dataclasses.replace(settings, runs=args.runs)
    save(args.out, sessions.measure(Desktop(paths, layout), paths, settings))


if __name__ == "__main__":
    main()
