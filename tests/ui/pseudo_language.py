#!/usr/bin/env python3
"""Writes a pseudo-translation of the game's texts: every message of the given translation
sources, each letter an accented or look-alike letter and the text stretched by about a third
inside brackets, as a translation that lrelease builds like any other. A run in it shows at once
a text that is not translated (plain ASCII letters) and a text that only fits in English.
Usage: pseudo_language.py OUT.ts SOURCE.ts..."""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

# Each ASCII letter as a letter that the game's fonts (or their fallback) draw and that no
# English text contains.
LOOK_ALIKES = dict(
    zip(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "áвçðéƒĝĥíĵķļмñöрǫŕšţüѵŵхýžÅВÇÐÉƑĜĤÍĴĶĻМÑÖРǪŔŠŢÜѴŴХÝŽ",
    )
)
VOWELS = set("aeiouAEIOU")
STRETCH = 0.35
# Qt's argument markers stay as they are: %1 to %99, %L1, %n.
PLACEHOLDER = re.compile(r"%L?\d{1,2}|%n")


def pseudo(text):
    """The text's letters as look-alikes, a third longer with the brackets: vowels doubled,
    spread evenly over the text, then padding where there are too few vowels. The blanks and
    line breaks around the text stay outside the brackets, where they lay it out."""
    inner = text.strip()
    if not inner:
        return text
    before = text[: text.index(inner)]
    after = text[len(before) + len(inner) :]
    return before + stretched(inner) + after


def stretched(text):
    parts = PLACEHOLDER.split(text)
    markers = PLACEHOLDER.findall(text)
    letters = sum(1 for part in parts for c in part if c in LOOK_ALIKES)
    vowels = sum(1 for part in parts for c in part if c in VOWELS)
    extra = max(0, math.ceil(letters * STRETCH) - 2)
    doubled = min(extra, vowels)
    out = []
    seen = 0
    for i, part in enumerate(parts):
        for c in part:
            out.append(LOOK_ALIKES.get(c, c))
            if c in VOWELS:
                if (seen + 1) * doubled // vowels > seen * doubled // vowels:
                    out.append(LOOK_ALIKES[c])
                seen += 1
        if i < len(markers):
            out.append(markers[i])
    return "[" + "".join(out) + "·" * (extra - doubled) + "]"


def escape(text):
    # A carriage return written as it is would come back as a line feed.
    return (
        text.replace("&", "&amp;")
        .replace("<", "&lt;")
        .replace(">", "&gt;")
        .replace('"', "&quot;")
        .replace("\r", "&#xd;")
    )


def text_of(element):
    """An element's text with the characters lupdate writes as <byte value="xd"/> put back."""
    if element is None:
        return None
    text = element.text or ""
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            text += chr(int(value[1:], 16) if value.startswith("x") else int(value))
        text += child.tail or ""
    return text


def messages(paths):
    """Every message that the sources still use, once, by context, in the order first met."""
    contexts = {}
    for path in paths:
        for context in ElementTree.parse(path).getroot().iter("context"):
            kept = contexts.setdefault(context.findtext("name"), {})
            for message in context.iter("message"):
                translation = message.find("translation")
                if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                    continue
                key = (text_of(message.find("source")), text_of(message.find("comment")))
                kept.setdefault(key, message.get("numerus") == "yes")
    return contexts


def write(contexts, out):
    out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
    out.write('<TS version="2.1" language="en">\n')
    for name, kept in contexts.items():
        out.write(f"<context>\n<name>{escape(name)}</name>\n")
        for (source, comment), numerus in kept.items():
            out.write('<message numerus="yes">\n' if numerus else "<message>\n")
            out.write(f"<source>{escape(source)}</source>\n")
            if comment is not None:
                out.write(f"<comment>{escape(comment)}</comment>\n")
            said = escape(pseudo(source))
            if numerus:
                forms = f"<numerusform>{said}</numerusform>" * 2  # English's one and many
                out.write(f"<translation>{forms}</translation>\n")
            else:
                out.write(f"<translation>{said}</translation>\n")
            out.write("</message>\n")
        out.write("</context>\n")
    out.write("</TS>\n")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    contexts = messages(sys.argv[2:])
    with open(sys.argv[1], "w", encoding="utf-8") as out:
        write(contexts, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
