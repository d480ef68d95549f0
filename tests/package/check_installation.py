#!/usr/bin/env python3
"""Installs the built game into a temporary prefix and checks it as a Linux desktop would find
it: exactly the expected files, a valid desktop entry and AppStream file, a man page that
formats without warnings, icons of the right sizes that all show the same picture; then builds
the Debian package and checks its dependencies and where it puts the files.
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

PNG_SIZES = (16, 32, 48, 64, 128, 256)
ICON_DIR = "share/icons/hicolor"
INSTALLED = {
    "bin/zorvik",
    "share/applications/zorvik.desktop",
    "share/metainfo/zorvik.metainfo.xml",
    "share/man/man6/zorvik.6.gz",
    f"{ICON_DIR}/scalable/apps/zorvik.svg",
} | {f"{ICON_DIR}/{n}x{n}/apps/zorvik.png" for n in PNG_SIZES}

RUNTIME_PACKAGES = (
    "libqt6widgets6", "libqt6gui6", "libqt6core6", "qt6-qpa-plugins",
    "fonts-liberation2", "fonts-lato", "fonts-ebgaramond", "fonts-open-sans",
)

# The SVG as a desktop renders it against the 256-pixel PNG: the same drawing leaves only
# antialiasing differences along the outlines.
SVG_MAX_RMSE = 0.04


class Failure(Exception):
    pass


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
    run("desktop-file-validate", path)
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


def check_metainfo(root):
    path = os.path.join(root, "share/metainfo/zorvik.metainfo.xml")
    # The component keeps the short id that names the desktop file, the icon and the program's
    # desktop file name; the validator only advises a reverse-domain id, which we do not have.
    run("appstreamcli", "validate", "--no-net", "--override", "cid-desktopapp-is-not-rdns=info",
        path)
    component = ElementTree.parse(path).getroot()
    if component.findtext("id") != "zorvik":
        raise Failure(f"metainfo id is {component.findtext('id')!r}")
    launchable = component.find("launchable[@type='desktop-id']")
    if launchable is None or launchable.text != "zorvik.desktop":
        raise Failure("metainfo does not launch zorvik.desktop")
    rating = component.find("content_rating")
    if rating is None or rating.get("type") != "oars-1.1":
        raise Failure("metainfo has no oars-1.1 content rating")
    if component.find("screenshots/screenshot/image") is None:
        raise Failure("metainfo has no screenshot")
    if not "".join(component.find("description").itertext()).strip():
        raise Failure("metainfo has an empty description")


def check_man_page(root):
    with gzip.open(os.path.join(root, "share/man/man6/zorvik.6.gz"), "rt",
                   encoding="utf-8") as page:
        source = page.read()
    result = subprocess.run(["groff", "-man", "-ww", "-Tutf8"], input=source,
                            capture_output=True, text=True, timeout=30)
    if result.returncode != 0 or result.stderr:
        raise Failure(f"the man page does not format cleanly:\n{result.stderr}")
    text = re.sub(r".\x08", "", result.stdout)
    for needed in ("PHOTOSENSITIVITY WARNING", "NumLock", "RETRY LEVEL", "insane"):
        if needed not in text:
            raise Failure(f"the formatted man page does not mention {needed!r}")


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
    info = run("dpkg-deb", "-f", deb, "Package", "Section", "Depends").stdout
    fields = dict(line.split(": ", 1) for line in info.splitlines())
    if fields.get("Package") != "zorvik" or fields.get("Section") != "games":
        raise Failure(f"package fields: {fields}")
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
            check_man_page(root)
            check_icons(root, scratch)
            check_debian_package(args.build, args.cpack, scratch)
        except (Failure, subprocess.TimeoutExpired) as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print("installation and package passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
