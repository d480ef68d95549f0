#!/usr/bin/env python3
"""Stand-ins for apt-get, dpkg-query and id that scripts/setup runs in its test: they answer from
a machine described in the JSON file $ZORVIK_SETUP_MACHINE and never install anything, since CI
runs the tests as root. Each apt-get call is appended to $ZORVIK_SETUP_LOG, one JSON line a call.

The machine: "uid", the "installed" packages, those "removed" whose configuration files are
left, the packages apt "cannot_find", and "rules": each
{"when": [packages], "removes": [packages]} says that asking for all of "when" at once removes
those of "removes" that are installed, as a Conflicts of an installed package does."""
import json
import os
import sys

command = sys.argv[1]
args = sys.argv[2:]
with open(os.environ["ZORVIK_SETUP_MACHINE"]) as f:
    machine = json.load(f)
installed = set(machine["installed"])


def removals(wanted):
    removed = []
    for rule in machine.get("rules", []):
        if set(rule["when"]) <= set(wanted):
            removed += [p for p in rule["removes"] if p in installed and p not in removed]
    return removed


def apt_get():
    options = [a for a in args if a.startswith("-")]
    words = [a for a in args if not a.startswith("-")]
    call = {"options": options, "words": words}
    with open(os.environ["ZORVIK_SETUP_LOG"], "a") as log:
        log.write(json.dumps(call) + "\n")
    if words == ["update"]:
        return 0
    if not words or words[0] != "install":
        print(f"E: the stand-in knows no apt-get {' '.join(args)}", file=sys.stderr)
        return 99
    wanted = words[1:]
    unknown = [p for p in wanted if p in machine.get("cannot_find", [])]
    if unknown:
        print(f"E: Unable to locate package {unknown[0]}", file=sys.stderr)
        return 100
    removed = removals(wanted)
    if "-s" in options:
        print("NOTE: This is only a simulation!")
        for p in removed:
            print(f"Remv {p} [1.0-1]")
        for p in wanted:
            if p not in installed:
                print(f"Inst {p} (1.0-1 Debian:12/stable [amd64])")
        return 0
    if removed and "--no-remove" in options:
        print("E: Packages need to be removed but remove is disabled.", file=sys.stderr)
        return 100
    return 0


def dpkg_query():
    assert args[:2] == ["-W", "-f=${Package} ${Status}\\n"], args
    status = 0
    for package in args[2:]:
        if package in installed:
            print(f"{package} install ok installed")
        elif package in machine.get("removed", []):
            print(f"{package} deinstall ok config-files")
        else:
            print(f"dpkg-query: no packages found matching {package}", file=sys.stderr)
            status = 1
    return status


def user_id():
    assert args == ["-u"], args
    print(machine["uid"])
    return 0


sys.exit({"apt-get": apt_get, "dpkg-query": dpkg_query, "id": user_id}[command]())
