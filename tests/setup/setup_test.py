#!/usr/bin/env python3
"""scripts/setup's choice of packages on stand-in machines: what it asks apt-get for, what it
prints and how it exits, for play and for test, as root and as a normal user, on a bare machine,
on a GNOME desktop whose pipewire-audio conflicts with pulseaudio, and on one with everything.
Only stand-ins are on its PATH, so the real apt-get cannot be reached."""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE = pathlib.Path(__file__).resolve().parents[2]
SETUP = SOURCE / "scripts" / "setup"
STAND_IN = pathlib.Path(__file__).with_name("stand_in.py")
# The real programs that scripts/setup runs besides the stand-ins.
TOOLS = ["bash", "dirname", "grep"]


def read_lists():
    lists = {"play": [], "test": []}
    for line in (SOURCE / "scripts" / "packages").read_text().splitlines():
        words = line.split("#")[0].split()
        if words:
            list_name, package = words
            lists[list_name].append(package)
    return lists


LISTS = read_lists()
PLAY = LISTS["play"]
TEST = PLAY + LISTS["test"]
ROOT, USER = 0, 1000
GNOME_SOUND = ["pipewire-audio", "pipewire", "pipewire-pulse", "wireplumber", "gnome-core"]
# pipewire-audio Conflicts with pulseaudio, and gnome-core depends on pipewire-audio.
GNOME_RULES = [{"when": ["pulseaudio"], "removes": ["pipewire-audio", "gnome-core"]}]
PULSEAUDIO_REASON = "pulseaudio left out: it would remove pipewire-audio gnome-core"


def without(packages, left_out):
    return [p for p in packages if p not in left_out]


class Run:
    def __init__(self, result, log):
        self.code = result.returncode
        self.out = result.stdout
        self.err = result.stderr
        self.calls = [json.loads(line) for line in log.read_text().splitlines()] \
            if log.exists() else []

    def installs(self):
        return [c for c in self.calls if c["words"][:1] == ["install"] and "-s" not in c["options"]]

    def asked_for(self):
        """The packages of the one real install, or None when it installed nothing."""
        installs = self.installs()
        assert len(installs) <= 1, installs
        return installs[0]["words"][1:] if installs else None


def run_setup(list_name, uid, installed=(), rules=(), cannot_find=(), removed=()):
    with tempfile.TemporaryDirectory() as scratch:
        scratch = pathlib.Path(scratch)
        machine = scratch / "machine.json"
        machine.write_text(json.dumps({"uid": uid, "installed": list(installed),
                                       "removed": list(removed), "rules": list(rules),
                                       "cannot_find": list(cannot_find)}))
        log = scratch / "apt-get.log"
        bin_dir = scratch / "bin"
        bin_dir.mkdir()
        for name in ["apt-get", "dpkg-query", "id"]:
            stand_in = bin_dir / name
            stand_in.write_text(f'#!/bin/sh\nexec "{sys.executable}" "{STAND_IN}" {name} "$@"\n')
            stand_in.chmod(0o755)
        for tool in TOOLS:
            (bin_dir / tool).symlink_to(shutil.which(tool))
        env = {"PATH": str(bin_dir), "ZORVIK_SETUP_MACHINE": str(machine),
               "ZORVIK_SETUP_LOG": str(log)}
        args = [str(SETUP)] + ([list_name] if list_name else [])
        result = subprocess.run(args, env=env, capture_output=True, text=True, timeout=120)
        return Run(result, log)


class Lists(unittest.TestCase):
    def test_play_is_small_and_has_no_test_tools(self):
        self.assertLessEqual(len(PLAY), 20)
        for tool in ["libgtest-dev", "libbenchmark-dev", "pulseaudio", "orca", "sway", "xvfb",
                     "valgrind", "clang", "nlohmann-json3-dev"]:
            self.assertNotIn(tool, PLAY)
            self.assertIn(tool, TEST)
        for package in ["qt6-base-dev", "qt6-wayland", "libpulse-dev", "fonts-lato"]:
            self.assertIn(package, PLAY)

    def test_test_has_both_sound_servers_and_no_package_twice(self):
        for package in ["pulseaudio", "pulseaudio-utils", "pipewire", "pipewire-pulse",
                        "wireplumber"]:
            self.assertIn(package, TEST)
        self.assertEqual(len(TEST), len(set(TEST)))


class AsRoot(unittest.TestCase):
    def test_what_is_installed(self):
        # list, installed, rules, asked for, what it says on stderr
        cases = [
            ("bare play", "play", [], [], PLAY, ""),
            ("bare test", "test", [], [], TEST, ""),
            ("gnome play", "play", GNOME_SOUND, GNOME_RULES, PLAY, ""),
            # The stand-in's install fails, as apt's does with --no-remove, if it would remove.
            ("gnome test", "test", GNOME_SOUND, GNOME_RULES,
             without(TEST, GNOME_SOUND + ["pulseaudio"]), PULSEAUDIO_REASON + "\n"),
            ("half installed", "test", PLAY, [], LISTS["test"], ""),
        ]
        for name, list_name, installed, rules, asked_for, err in cases:
            with self.subTest(name):
                # cmake was removed with its configuration files left: still missing.
                run = run_setup(list_name, ROOT, installed, rules, removed=["cmake"])
                self.assertEqual(run.code, 0, run.err)
                self.assertEqual(run.err, err)
                self.assertEqual(run.asked_for(), asked_for)
                self.assertIn("--no-remove", run.installs()[0]["options"])
                self.assertEqual(run.out, f"Installing: {' '.join(asked_for)}\n")
                self.assertEqual(run.calls[0]["words"], ["update"])

    def test_everything_installed_asks_for_nothing_and_says_nothing(self):
        for list_name in ["play", "test"]:
            for uid in [ROOT, USER]:
                with self.subTest(list=list_name, uid=uid):
                    run = run_setup(list_name, uid, TEST)
                    self.assertEqual((run.code, run.out, run.err), (0, "", ""))
                    self.assertEqual(run.calls, [])

    def test_only_a_left_out_package_missing_installs_nothing(self):
        # A GNOME desktop after the first set-up: each run says why, and goes on.
        installed = without(TEST, ["pulseaudio"]) + GNOME_SOUND
        run = run_setup("test", ROOT, installed, GNOME_RULES)
        self.assertEqual((run.code, run.out, run.err), (0, "", PULSEAUDIO_REASON + "\n"))
        self.assertIsNone(run.asked_for())

    def test_a_package_apt_cannot_find_is_left_out_and_the_rest_installed(self):
        run = run_setup("play", ROOT, cannot_find=["fonts-ebgaramond"])
        self.assertEqual(run.code, 0, run.err)
        self.assertEqual(run.err, "fonts-ebgaramond left out: apt-get cannot install it: "
                                  "Unable to locate package fonts-ebgaramond\n")
        self.assertEqual(run.asked_for(), without(PLAY, ["fonts-ebgaramond"]))

    def test_packages_that_clash_only_together_are_not_installed(self):
        # Each is harmless alone, so the halving keeps both; the last check catches them.
        rules = GNOME_RULES + [{"when": ["xdotool", "espeak-ng"], "removes": ["gnome-core"]}]
        run = run_setup("test", ROOT, GNOME_SOUND, rules)
        self.assertEqual(run.code, 1)
        self.assertIsNone(run.asked_for())
        lines = run.err.splitlines()
        self.assertEqual(lines[0], PULSEAUDIO_REASON)
        self.assertTrue(lines[1].startswith("Not installing "), lines)
        self.assertTrue(lines[1].endswith(": together they would remove gnome-core"), lines)


class AsNormalUser(unittest.TestCase):
    def test_prints_the_command_and_installs_nothing(self):
        # list, installed, rules, what it asks for, the lines before the command
        cases = [
            ("bare play", "play", [], [], PLAY, []),
            ("bare test", "test", [], [], TEST, []),
            ("gnome test", "test", GNOME_SOUND, GNOME_RULES,
             without(TEST, GNOME_SOUND + ["pulseaudio"]), [PULSEAUDIO_REASON]),
        ]
        for name, list_name, installed, rules, asked_for, reasons in cases:
            with self.subTest(name):
                run = run_setup(list_name, USER, installed, rules)
                self.assertEqual(run.code, 1)
                self.assertEqual(run.out, "")
                command = "sudo apt-get install -y --no-remove " + " ".join(asked_for)
                self.assertEqual(run.err.splitlines(), reasons + [
                    "Zorvik needs these Debian packages, which are not installed:",
                    "    " + " ".join(asked_for),
                    "Install them with:",
                    "    " + command,
                    "then run this command again.",
                ])
                # Only simulations: no update, no install.
                self.assertEqual([c for c in run.calls if "-s" not in c["options"]], [])


class Usage(unittest.TestCase):
    def test_a_missing_or_unknown_list_is_refused_before_apt(self):
        for list_name in [None, "all"]:
            with self.subTest(list=list_name):
                run = run_setup(list_name, ROOT)
                self.assertEqual(run.code, 2)
                self.assertIn("usage:", run.err)
                self.assertEqual(run.calls, [])


if __name__ == "__main__":
    unittest.main()
