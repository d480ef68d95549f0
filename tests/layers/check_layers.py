#!/usr/bin/env python3
"""Fails, naming file and line, when an include in src/ points up the layer order.

The order, lowest first: toolkit, engine, then the levels and the screens side by side, app,
the front end's folders (ui/widgets, then ui/access and ui/desktop side by side, ui/front,
ui/start), and main.cpp on top. A file may include its own folder and any folder below it;
neighbours never include one another. Nothing below ui includes Qt, and every file of ui lies
in one of its folders.
"""
import pathlib
import re
import sys

RANKS = {
    "toolkit": 0,
    "engine": 1,
    "levels/level1": 2,
    "levels/level2": 2,
    "levels/level3": 2,
    "screens": 2,
    "app": 3,
    "ui/widgets": 4,
    "ui/access": 5,
    "ui/desktop": 5,
    "ui/front": 6,
    "ui/start": 7,
    "main.cpp": 8,
}
# Qt may be included from here up.
FIRST_QT_RANK = RANKS["ui/widgets"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def home(path):
    """The layer a path inside src/ belongs to, or None."""
    for name in sorted(RANKS, key=len, reverse=True):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def check(src):
    faults = []
    for file in sorted(src.rglob("*")):
        if file.suffix not in (".h", ".cpp") or not file.is_file():
            continue
        relative = file.relative_to(src).as_posix()
        own = home(relative)
        if own is None:
            faults.append(f"{relative}: in no layer")
            continue
        for number, line in enumerate(file.read_text().splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, target = match.groups()
            where = f"src/{relative}:{number}"
            if bracket == "<":
                if RANKS[own] < FIRST_QT_RANK and re.match(r"Q[A-Za-z]*(/|$)", target):
                    faults.append(f"{where}: {own} includes Qt <{target}>")
                continue
            other = home(target)
            if other is None:
                if not (file.parent / target).is_file():
                    faults.append(f'{where}: "{target}" is in no layer')
                continue
            if other == own:
                continue
            if RANKS[other] >= RANKS[own]:
                kind = "a neighbour" if RANKS[other] == RANKS[own] else "up the order"
                faults.append(f'{where}: {own} includes {other} ("{target}"), {kind}')
    return faults


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    if not src.is_dir():
        print(f"no such folder: {src}", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"every include in {src} points down the layer order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
