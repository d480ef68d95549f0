"""The command line that bench/run gives each harness script that runs in a display."""

import argparse
import json


def parse(more=None):
    """The arguments, with those that `more(parser)` adds, and the built programs' paths read
    from the paths file they name."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--paths", required=True, help="the build's bench/paths.json")
    parser.add_argument("--out", required=True, help="where the figures are written")
    parser.add_argument("--smoke", action="store_true", help="every measure once, briefly")
    parser.add_argument("--runs", type=int, help="this many runs in place of the usual")
    if more:
        more(parser)
    args = parser.parse_args()
    with open(args.paths) as f:
        return args, json.load(f)
