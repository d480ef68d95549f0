#!/usr/bin/env python3
"""Installs the built game into a temporary prefix and checks it as a Linux desktop would find
it: exactly the expected files, a desktop entry and AppStream file that validate without
warnings (but the one about the short id) and speak every language the game does, the installed
game answering in the player's language, a man page that formats without warnings, icons of
the right sizes that all show the same picture, the licence in Debian's copyright format and no
placeholder address anywhere; then builds the Debian package and checks its fields and where it
puts the files.
"""

import argparse
import configparser
import gzip
import os
import re
import stat
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

from zorvik_e2e.failure import Failure

PNG_SIZES = (16, 32, 48, 64, 128, 256)
ICON_DIR = "share/icons/hicolor"
INSTALLED = {
    "bin/zorvik",
    "share/applications/zorvik.desktop",
    "share/metainfo/zorvik.metainfo.xml",
    "share/man/man6/zorvik.6.gz",
    "share/doc/zorvik/copyright",
    f"{ICON_DIR}/scalable/apps/zorvik.svg",
} | {f"{ICON_DIR}/{n}x{n}/apps/zorvik.png" for n in PNG_SIZES}

RUNTIME_PACKAGES = (
    "libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins",
    "fonts-liberation2", "fonts-lato", "fonts-ebgaramond", "fonts-open-sans",
)

MAINTAINER = "Zorvik developers <zorvik@developers.invalid>"
RECOMMENDED_PACKAGES = ("qt6-wayland", "qt6-translations-l10n")

# The languages the game is translated into, and how each begins its --help.
LANGUAGES = {"de": "Aufruf: zorvik", "es": "Uso: zorvik", "fr": "Utilisation\u00a0: zorvik"}

# The component keeps the short id that names the desktop file, the icon and the program's
# desktop file name: no domain is owned, so the validator's advice to use a reverse-domain id is
# the one finding accepted.
ACCEPTED_APPSTREAM_FINDINGS = {"cid-desktopapp-is-not-rdns"}

# Domains that stand for an address nobody owns yet (RFC 2606 and RFC 6761); .invalid is the
# honest way to give none.
PLACEHOLDER = re.compile(r"\bexample\.(com|org|net)\b|\.example\b|\.test\b|\blocalhost\b",
                         re.IGNORECASE)

# The SVG as a desktop renders it against the 256-pixel PNG: the same drawing leaves only
# antialiasing differences along the outlines.
SVG_MAX_RMSE = 0.04


def run(*args, cwd=None):
    result = subprocess.run(args, capture_output=True, text=True, cwd=cwd, timeout=90)
    if result.returncode != 0:
        raise Failure(f"{' '.join(args)} failed ({result.returncode}):\n"
                      f"{result.stdout}{result.stderr}")
    return result


def installed_files(root):
    found = set()
    for folder, _, files in os.walk(root):
        for name in files:
            found.add(os.path.relpath(os.path.join(folder, name), root))
    return found


def check_file_set(root):
    found = installed_files(root)
    if found != INSTALLED:
        raise Failure(f"installed files differ: missing {sorted(INSTALLED - found)}, "
                      f"unexpected {sorted(found - INSTALLED)}")
    mode = os.stat(os.path.join(root, "bin/zorvik")).st_mode
    if not mode & stat.S_IXOTH:
        raise Failure("bin/zorvik is not executable by everyone")


def check_desktop_entry(root):
    path = os.path.join(root, "share/applications/zorvik.desktop")
    report = run("desktop-file-validate", path)
    if (report.stdout + report.stderr).strip():
        raise Failure(f"desktop-file-validate has findings:\n{report.stdout}{report.stderr}")
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(path, encoding="utf-8")
    keys = entry["Desktop Entry"]
    expected = {"Type": "Application", "Name": "Zorvik", "Exec": "zorvik", "Icon": "zorvik",
                "Categories": "Game;ArcadeGame;"}
    for key, value in expected.items():
        if keys.get(key) != value:
            raise Failure(f"desktop entry {key}={keys.get(key)!r}, expected {value!r}")
    if not keys.get("Comment"):
        raise Failure("desktop entry has no Comment")
    for language in LANGUAGES:
        for key in ("GenericName", "Comment", "Keywords"):
            if not keys.get(f"{key}[{language}]"):
                raise Failure(f"desktop entry has no {key}[{language}]")


def check_metainfo(root):
    path = os.path.join(root, "share/metainfo/zorvik.metainfo.xml")
    # Errors, warnings and infos count; pedantic advice ("P:") does not.
    report = subprocess.run(["appstreamcli", "validate", "--no-net", path], capture_output=True,
                            text=True, timeout=90)
    findings = re.findall(r"^([EWI]): [^:]+:[^:]*: (\S+)", report.stdout, re.MULTILINE)
    unexpected = [f"{level}: {tag}" for level, tag in findings
                  if tag not in ACCEPTED_APPSTREAM_FINDINGS]
    if unexpected or (report.returncode != 0 and not findings):
        raise Failure(f"appstreamcli validate: {unexpected or 'failed'}\n{report.stdout}"
                      f"{report.stderr}")
    component = ElementTree.parse(path).getroot()
    licences = (component.findtext("metadata_license"), component.findtext("project_license"))
    if licences != ("CC0-1.0", "MIT"):
        raise Failure(f"metainfo licences (metadata, project) are {licences}")
    if component.find("developer_name") is None or \
            component.findtext("developer_name") != "Zorvik developers":
        raise Failure(f"metainfo developer is {component.findtext('developer_name')!r}")
    if component.findtext("id") != "zorvik":
        raise Failure(f"metainfo id is {component.findtext('id')!r}")
    launchable = component.find("launchable[@type='desktop-id']")
    if launchable is None or launchable.text != "zorvik.desktop":
        raise Failure("metainfo does not launch zorvik.desktop")
    rating = component.find("content_rating")
    if rating is None or rating.get("type") != "oars-1.1":
        raise Failure("metainfo has no oars-1.1 content rating")
    # A screenshot or a homepage needs a public address, and none exists.
    for tag in ("url", "screenshots"):
        if component.find(tag) is not None:
            raise Failure(f"metainfo has a <{tag}> but the game has no public address")
    if not "".join(component.find("description").itertext()).strip():
        raise Failure("metainfo has an empty description")
    lang = "{http://www.w3.org/XML/1998/namespace}lang"
    english = [p for p in component.find("description") if p.get(lang) is None]
    for language in LANGUAGES:
        if not [s for s in component.findall("summary") if s.get(lang) == language]:
            raise Failure(f"metainfo has no summary in {language}")
        paragraphs = [p for p in component.find("description") if p.get(lang) == language]
        if len(paragraphs) != len(english):
            raise Failure(f"metainfo description has {len(paragraphs)} paragraphs in "
                          f"{language}, {len(english)} in English")


def check_languages(root):
    """The installed game finds its translations (they are built into it) and takes the
    language from the environment as the desktop sets it: --help in each."""
    game = os.path.join(root, "bin/zorvik")
    plain = {k: v for k, v in os.environ.items()
             if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    english = "Usage: zorvik"
    cases = [({"LANGUAGE": language}, start) for language, start in LANGUAGES.items()] + [
        ({}, english),
        ({"LANGUAGE": "C"}, english),
        ({"LANG": "C.UTF-8"}, english),
        ({"LANG": "nl_NL.UTF-8"}, english),  # no translation: the design's English
        ({"LANGUAGE": "en:de"}, english),  # English asked for first
        ({"LANGUAGE": "nl:de"}, LANGUAGES["de"]),
        ({"LC_ALL": "fr_FR.UTF-8", "LANG": "de_DE.UTF-8"}, LANGUAGES["fr"]),
        ({"LC_MESSAGES": "es_ES.UTF-8"}, LANGUAGES["es"]),
        ({"LANG": "de_AT.UTF-8"}, LANGUAGES["de"]),
    ]
    for wanted, start in cases:
        result = subprocess.run([game, "--help"], env={**plain, **wanted},
                                capture_output=True, text=True, timeout=20)
        if result.returncode != 0 or not result.stdout.startswith(start):
            raise Failure(f"{wanted} zorvik --help begins {result.stdout[:40]!r}, "
                          f"expected {start!r}")


def check_man_page(root):
    with gzip.open(os.path.join(root, "share/man/man6/zorvik.6.gz"), "rt",
                   encoding="utf-8") as page:
        source = page.read()
    result = subprocess.run(["groff", "-man", "-ww", "-Tutf8"], input=source,
                            capture_output=True, text=True, timeout=30)
    if result.returncode != 0 or result.stderr:
        raise Failure(f"the man page does not format cleanly:\n{result.stderr}")
    text = re.sub(r".\x08", "", result.stdout)
    for needed in ("PHOTOSENSITIVITY WARNING", "NumLock", "RETRY LEVEL", "insane", "--calm"):
        if needed not in text:
            raise Failure(f"the formatted man page does not mention {needed!r}")


def dep5_paragraphs(text):
    """The paragraphs of a Debian control-style file: field name to value, continuation lines
    joined with newlines and a lone "." read as an empty line."""
    paragraphs = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line.startswith((" ", "\t")):
                if name is None:
                    raise Failure(f"continuation line before any field: {line!r}")
                part = line.strip()
                fields[name] += "\n" + ("" if part == "." else part)
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        paragraphs.append(fields)
    return paragraphs


def check_copyright(root, source):
    """The installed copyright file carries LICENSE: its holder, its year and its text."""
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        licence = f.read()
    notice = re.search(r"^Copyright \(c\) (.+)$", licence, re.MULTILINE)
    permission = licence[licence.index("Permission is hereby granted"):].strip()
    if not licence.startswith("MIT License\n") or not notice:
        raise Failure("LICENSE is not the MIT licence with a copyright line")
    with open(os.path.join(root, "share/doc/zorvik/copyright"), encoding="utf-8") as f:
        header, *files = dep5_paragraphs(f.read())
    if header.get("Format") != \
            "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/":
        raise Failure(f"copyright Format is {header.get('Format')!r}")
    if header.get("Upstream-Contact") != MAINTAINER:
        raise Failure(f"copyright Upstream-Contact is {header.get('Upstream-Contact')!r}")
    every = [p for p in files if p.get("Files") == "*"]
    if len(every) != 1:
        raise Failure("copyright has no single 'Files: *' paragraph")
    if every[0].get("Copyright") != notice.group(1):
        raise Failure(f"copyright holder {every[0].get('Copyright')!r}, LICENSE says "
                      f"{notice.group(1)!r}")
    # Debian's name for the MIT licence is Expat.
    name, _, text = every[0].get("License", "").partition("\n")
    if name != "Expat":
        raise Failure(f"copyright License is {name!r}, expected Expat")
    def paragraphs(t):
        return [" ".join(p.split()) for p in re.split(r"\n\s*\n", t.strip())]
    if paragraphs(text) != paragraphs(permission):
        raise Failure("the copyright file's licence text is not LICENSE's, paragraph by paragraph")


def check_no_placeholder(root):
    for name in INSTALLED:
        path = os.path.join(root, name)
        opener = gzip.open if name.endswith(".gz") else open
        with opener(path, "rb") as f:
            data = f.read()
        if b"\0" in data[:4096]:
            continue  # the program and the icons
        found = PLACEHOLDER.search(data.decode("utf-8"))
        if found:
            raise Failure(f"{name} gives the placeholder address {found.group(0)!r}")


def check_icons(root, scratch):
    icons = os.path.join(root, ICON_DIR)
    for n in PNG_SIZES:
        png = os.path.join(icons, f"{n}x{n}/apps/zorvik.png")
        # Size, an alpha channel, a transparent corner and an opaque middle.
        fields = run("identify", "-format", "%m %w %h %A", png).stdout.split()
        if fields[:3] != ["PNG", str(n), str(n)] or fields[3].lower() not in ("blend", "true"):
            raise Failure(f"{n}x{n} icon is {' '.join(fields)}")
        corner, middle = (run("convert", png, "-format", f"%[fx:p{{{x},{y}}}.a]",
                              "info:").stdout for x, y in ((0, 0), (n // 2, n // 2)))
        if float(corner) != 0 or float(middle) != 1:
            raise Failure(f"{n}x{n} icon: corner alpha {corner}, middle alpha {middle}")
    rendered = os.path.join(scratch, "svg-256.png")
    run("rsvg-convert", "-w", "256", "-h", "256", "-o", rendered,
        os.path.join(icons, "scalable/apps/zorvik.svg"))
    # compare prints the metric on stderr and exits 1 when the images differ at all.
    result = subprocess.run(["compare", "-metric", "RMSE", rendered,
                             os.path.join(icons, "256x256/apps/zorvik.png"), "null:"],
                            capture_output=True, text=True, timeout=30)
    match = re.search(r"\(([0-9.e+-]+)\)", result.stderr)
    if not match:
        raise Failure(f"cannot compare the SVG with the PNG: {result.stderr}")
    if float(match.group(1)) > SVG_MAX_RMSE:
        raise Failure(f"the SVG icon draws another picture than the PNGs "
                      f"(RMSE {match.group(1)})")


def check_debian_package(build, cpack, scratch):
    out = os.path.join(scratch, "deb")
    run(cpack, "-G", "DEB", "-B", out, cwd=build)
    debs = [name for name in os.listdir(out) if name.endswith(".deb")]
    if len(debs) != 1:
        raise Failure(f"cpack made {debs}, expected one .deb")
    deb = os.path.join(out, debs[0])
    info = run("dpkg-deb", "-f", deb, "Package", "Section", "Depends", "Recommends",
               "Maintainer").stdout
    fields = dict(line.split(": ", 1) for line in info.splitlines())
    if fields.get("Package") != "zorvik" or fields.get("Section") != "games":
        raise Failure(f"package fields: {fields}")
    if fields.get("Maintainer") != MAINTAINER:
        raise Failure(f"package Maintainer is {fields.get('Maintainer')!r}")
    recommends = {d.strip() for d in fields.get("Recommends", "").split(",")}
    if not recommends >= set(RECOMMENDED_PACKAGES):
        raise Failure(f"Recommends lacks {set(RECOMMENDED_PACKAGES) - recommends}")
    depends = {re.split(r"[ (]", d.strip())[0] for d in fields["Depends"].split(",")}
    missing = [p for p in RUNTIME_PACKAGES if p not in depends]
    if missing:
        raise Failure(f"Depends lacks {missing}: {fields['Depends']}")
    # dpkg-deb -I shows the control file as a whole; it must carry the same Depends.
    if fields["Depends"] not in run("dpkg-deb", "-I", deb).stdout:
        raise Failure("dpkg-deb -I shows other Depends than the control field")
    contents = {line.split()[-1].lstrip(".") for line in
                run("dpkg-deb", "-c", deb).stdout.splitlines() if not line.endswith("/")}
    expected = {"/usr/" + f for f in INSTALLED}
    if contents != expected:
        raise Failure(f"package contents differ: missing {sorted(expected - contents)}, "
                      f"unexpected {sorted(contents - expected)}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--cpack", default="cpack")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="zorvik-package-") as scratch:
        root = os.path.join(scratch, "prefix")
        try:
            run(args.cmake, "--install", args.build, "--prefix", root)
            check_file_set(root)
            check_desktop_entry(root)
            check_metainfo(root)
            check_languages(root)
            check_man_page(root)
            check_copyright(root, args.source)
            check_no_placeholder(root)
            check_icons(root, scratch)
            check_debian_package(args.build, args.cpack, scratch)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print("installation and package passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
