#!/usr/bin/env python3
"""Orca on a German, a French and a Spanish desktop: the title window's name and its button are
heard in the desktop's language, as the translation has them, and Speech Dispatcher speaks
them with that language's voice. The desktop's language is its locale (LANG), which Orca
follows for its voice and the game for its texts; the locales are built for the test with
localedef. Skipped, with the reason, where localedef, Orca, the bus, the X server, the sound
server or the speech server cannot start."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from zorvik_e2e.failure import skip
from zorvik_e2e.orca_session import (check, game_environment, orca_desktop, quiet_start,
                                     run_test, speech_log)

HERE = os.path.dirname(os.path.abspath(__file__))
TRANSLATIONS = os.path.join(HERE, "..", "..", "translations")
LOCALES = {"de": "de_DE", "fr": "fr_FR", "es": "es_ES"}
VOICE = re.compile(r"^\s*language=(\S+)", re.M)


def translated(language, source):
    """The design text `source` as the language's translation has it."""
    root = ElementTree.parse(os.path.join(TRANSLATIONS, f"zorvik_{language}.ts")).getroot()
    for context in root.iter("context"):
        if context.findtext("name") == "design":
            for message in context.iter("message"):
                if message.findtext("source") == source:
                    return message.findtext("translation")
    raise AssertionError(f"no {language} translation of {source!r}")


def built_locales(folder):
    """A locale folder holding the three desktops' locales, for LOCPATH."""
    if not shutil.which("localedef"):
        skip("localedef is not installed")
    for locale in LOCALES.values():
        result = subprocess.run(["localedef", "-i", locale, "-f", "UTF-8",
                                 os.path.join(folder, f"{locale}.UTF-8")],
                                capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            skip(f"localedef cannot build {locale}.UTF-8: {result.stderr.strip()}")
    return folder


def hear_title_window(zorvik, language):
    caption = translated(language, "Title")
    button = translated(language, "Start")
    with tempfile.TemporaryDirectory(prefix=f"zorvik-{language}-") as scratch:
        with orca_desktop(scratch) as (log, processes):
            processes.append(quiet_start([zorvik], env=game_environment()))
            log.wait_until_spoken(lambda said: said.startswith(f"Zorvik, {caption} "), 0,
                                  f"the title window's {language} name", timeout=20)
            log.wait_until_spoken(lambda said: said.startswith(f"{button} "), 0,
                                  f"the {language} Start button", timeout=20)
        with open(speech_log(scratch), errors="replace") as speech:
            voices = set(VOICE.findall(speech.read()))
    check(voices and all(v.split("-")[0] == language for v in voices),
          f"everything is spoken with the {language} voice (voices used: {sorted(voices)})")
    print(f"ok: {language}: heard 'Zorvik, {caption}' and '{button}' "
          f"with the voice {sorted(voices)}")


def play(zorvik):
    # The locale folder outlives each language's session, whose environment names it.
    with tempfile.TemporaryDirectory(prefix="zorvik-locales-") as folder:
        os.environ["LOCPATH"] = built_locales(folder)
        for language, locale in LOCALES.items():
            os.environ.pop("LC_ALL", None)
            os.environ.pop("LC_MESSAGES", None)
            os.environ.update(LANG=f"{locale}.UTF-8", LANGUAGE=language)
            hear_title_window(zorvik, language)


if __name__ == "__main__":
    sys.exit(run_test(__file__, sys.argv[1:], play))
