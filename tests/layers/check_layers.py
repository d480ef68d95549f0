#!/usr/bin/env python3
"""Fails, naming file and line, when an include in src/ points up the layer order.

The order, lowest first: toolkit, engine, then the levels and the screens side by side, app,
the front end's folders (ui/language, then ui/widgets and ui/desktop side by side, then
ui/sound, ui/speech, ui/front, ui/start), and main.cpp on top. A file may include its own folder and any folder below it;
neighbours never include one another. Below ui, the core includes nothing but the C++ standard
library: no Qt and no other system library. Every source file is read, inline and template
files too, and every file of ui lies in one of its folders. A quoted include is found as the
compiler finds it, first beside the including file, so "../ui/front/front_end.h" is judged by
the file it reaches.
"""
import os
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
    "ui/language": 4,
    "ui/widgets": 5,
    "ui/desktop": 5,
    "ui/sound": 6,
    "ui/speech": 7,
    "ui/front": 8,
    "ui/start": 9,
    "main.cpp": 10,
}
# Qt and the other system libraries may be included from here up.
FIRST_QT_RANK = RANKS["ui/language"]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tpp", ".c", ".cc", ".cpp",
                   ".cxx"}
# The C++20 standard library's headers, the C ones in their <c...> form among them.
STANDARD = set("""
    algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat charconv
    chrono cinttypes climits clocale cmath codecvt compare complex concepts condition_variable
    coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring ctime cuchar
    cwchar cwctype deque exception execution filesystem format forward_list fstream functional
    future initializer_list iomanip ios iosfwd iostream istream iterator latch limits list
    locale map memory memory_resource mutex new numbers numeric optional ostream queue random
    ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
    sstream stack stdexcept stop_token streambuf string string_view syncstream system_error
    thread tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray
    variant vector version
""".split())


def home(path):
    """The layer a path inside src/ belongs to, or None."""
    for name in sorted(RANKS, key=len, reverse=True):
        if path == name or path.startswith(name + "/"):
            return name
    return None


def included_layer(src, file, target):
    """The layer of the file that a quoted include reaches, or why it reaches none."""
    beside = pathlib.Path(os.path.normpath(file.parent / target))
    if beside.is_file():
        try:
            return home(beside.relative_to(src.resolve()).as_posix()), None
        except ValueError:
            return None, "is outside src"
    found = os.path.normpath(target)
    if found.startswith(".."):
        return None, "is outside src"
    return home(found), None


def check(src):
    faults = []
    src = src.resolve()
    for file in sorted(src.rglob("*")):
        if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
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
                if RANKS[own] >= FIRST_QT_RANK or target in STANDARD:
                    continue
                if re.match(r"Q[A-Za-z]*(/|$)", target):
                    faults.append(f"{where}: {own} includes Qt <{target}>")
                else:
                    faults.append(f"{where}: {own} includes <{target}>, which is not the C++ "
                                  f"standard library")
                continue
            other, outside = included_layer(src, file, target)
            if other is None:
                faults.append(f'{where}: "{target}" {outside or "is in no layer"}')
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
