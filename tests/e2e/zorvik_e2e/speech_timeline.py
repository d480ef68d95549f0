"""When each announcement of the game came to Orca and when it began to be heard, read from
Orca's debug log (each event as Orca queues it, as it arrives) and from Speech Dispatcher's
log at level 5 (each message as it is queued, sent to the synthesiser, or cancelled unspoken).

An announcement is a notification that comes on screen; it is matched to the speech server's
messages by its words, in order."""

import re
import time
from dataclasses import dataclass

ORCA_STAMP = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - (.*)")
SHOWN = re.compile(r"EVENT MANAGER: Queueing object:state-changed:showing "
                   r"\[notification \| (.*)\] \(1,0,")
SPEECHD_STAMP = re.compile(r"^\[(\w+ \w+ +\d+ [\d:]+ \d+) : (\d+)\] speechd: +(.*)")
QUEUED = re.compile(r"Queueing message \|(.*)\| with priority")
SENT = re.compile(r"Command sent to output module: \|(<speak>.*)\| \(\d+\)")
CANCEL = "DATA:|CANCEL"
END = "INDEX MARK: __spd_end"
TAG = re.compile(r"<[^>]*>")


@dataclass
class Announcement:
    text: str
    came: float            # seconds of the day at which Orca was told
    queued: float = None   # ... at which Orca gave it to the speech server
    began: float = None    # ... at which the speech server began to speak it; None if never
    ended: float = None    # ... at which it was spoken to its end; None if cut short or never


def _words(ssml):
    return TAG.sub("", ssml).strip().rstrip(".")


def _says(words, text):
    """Whether the speech server's words are the announcement, alone or after the one word for
    its kind that Orca puts before a notification outside a status bar."""
    return words == text or words.partition(" ")[2] == text


def _orca_events(orca_lines, since):
    for line in orca_lines:
        m = ORCA_STAMP.match(line)
        if not m:
            continue
        hours, minutes, seconds, rest = m.groups()
        at = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
        shown = SHOWN.search(rest)
        if shown and at >= since:
            yield Announcement(shown.group(1).rstrip("."), at)


def _speech_events(path):
    """(seconds of the day, kind, words) for each queueing, start and cancel."""
    with open(path, errors="replace") as log:
        for line in log:
            m = SPEECHD_STAMP.match(line)
            if not m:
                continue
            stamp, micro, rest = m.groups()
            clock = time.strptime(stamp, "%a %b %d %H:%M:%S %Y")
            at = clock.tm_hour * 3600 + clock.tm_min * 60 + clock.tm_sec + int(micro) / 1e6
            if (q := QUEUED.search(rest)):
                yield at, "queued", _words(q.group(1))
            elif (s := SENT.search(rest)):
                yield at, "began", _words(s.group(1))
            elif CANCEL in rest:
                yield at, "cancelled", ""
            elif END in rest:
                yield at, "ended", ""


def announcements(orca_lines, speech_log, since=0.0):
    """Every announcement Orca was told at or after `since` (seconds of the day), in order,
    with when the speech server had it and began to speak it."""
    told = list(_orca_events(orca_lines, since))
    waiting = []  # given to the speech server, not yet begun
    unmatched = list(told)
    speaking = None
    for at, kind, words in _speech_events(speech_log):
        if kind == "queued":
            match = next((a for a in unmatched if _says(words, a.text) and a.came <= at), None)
            if match:
                unmatched.remove(match)
                match.queued = at
                waiting.append(match)
        elif kind == "began":
            match = next((a for a in waiting if _says(words, a.text)), None)
            speaking = match
            if match:
                waiting.remove(match)
                match.began = at
        elif kind == "ended":
            if speaking:
                speaking.ended = at
            speaking = None
        else:
            waiting.clear()
            speaking = None
    return told


def waited_behind(told):
    """The announcements that began to be heard only after a newer one was with the speech
    server: each (older, newer)."""
    late = []
    for i, older in enumerate(told):
        if older.began is None:
            continue
        newer = next((n for n in told[i + 1:] if n.queued is not None and n.queued < older.began),
                     None)
        if newer:
            late.append((older, newer))
    return late
