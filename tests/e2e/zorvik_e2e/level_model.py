"""What a seasoned player knows of a level by heart: its board (barriers, gems, door, the hero's
starting cell), how every mover goes round its track and when, and the rules of touching. It is
taken from the game core by zorvik-replay: the level opened on its own from the select window
and watched, with nobody at the keys, for two rounds of its movers.

It says where the movers stand at each moment of the level's round, never where that round
stands in real time: that the listener learns by ear.
"""

import json
import subprocess
from dataclasses import dataclass

from zorvik_e2e.failure import Failure

SLOT_MS = 50  # every interval of every difficulty is a multiple of this
CELL = 500  # twips
TOOL_TIMEOUT = 120.0

# Each level: its window, its select button, the whole round of its movers together in game ms
# on "easy" (Level 1's Googas have 24 and 14 waypoints at 250 ms; Level 2's imgGooga4 14 at
# 150 ms, the pair 14 at 250 ms, imgGooga3 a ring of 12 at 250 ms after two cells in; Level 3's
# squad 10 steps, walls and walker all at 250 ms), a mover of the timer whose ticks let the hero
# out through the shown door (and on Level 3 take a gem under it), and how gems are taken.
LEVELS = {
    1: {"window": "Form1", "button": "cmdLevel1", "round_ms": 42000,
        "exit_mover": "imgGooga", "gems_at": "key", "gems_for_door": "all"},
    2: {"window": "Form2", "button": "cmdLevel2", "round_ms": 21000,
        "exit_mover": "imgGooga3", "gems_at": "key", "gems_for_door": "all"},
    3: {"window": "Form7", "button": "cmdLevel3", "round_ms": 10000,
        "exit_mover": "imgGooga(0)", "gems_at": "tick", "gems_for_door": "any"},
}
LEAD_MS = 1000  # after this, every mover goes round: Level 2's imgGooga3 has two cells in
# The voices that are not a Googa's.
VOICE_OF = {"wall": "wall", "wall2": "wall", "imgGooga(5)@3": "walker"}


def cell_of(piece):
    return (piece["left"] // CELL, piece["top"] // CELL)


@dataclass
class Group:
    """Movers that step together on one counter: each member's cells round one period, from an
    arbitrary start; where in that round they stand is the phase the listener must find."""
    members: list  # (piece name, voice)
    period: int  # slots
    cells: list  # for each slot of the round, each member's (left, top) twips
    moves: list  # for each slot of the round, whether the members moved at it

    def at(self, slot, phase):
        return self.cells[(slot + phase) % self.period]

    def moves_at(self, slot, phase):
        return self.moves[(slot + phase) % self.period]


@dataclass
class LevelModel:
    number: int
    barriers: set  # cells (column, row)
    gems: set
    door: tuple
    hero: tuple
    groups: list
    walls: dict  # a sliding wall's home cell: the left it has when all the way out
    exit_group: int  # the index of the group whose ticks test the door, the gems and touches
    gems_at: str  # "key": taken by the step onto them; "tick": by a tick that finds the hero
    gems_for_door: str  # "all" or "any"

    def free(self, cell):
        """Whether the hero may stand on `cell`: on the board, and no barrier. The door stands
        on the board's edge on some levels, with nothing but the window's edge beyond it."""
        columns = max(c for c, _ in self.barriers)
        rows = max(r for _, r in self.barriers)
        return 0 <= cell[0] <= columns and 0 <= cell[1] <= rows and cell not in self.barriers


def _replay_log(number, slots):
    rules = LEVELS[number]
    lines = ["zorvik-log 1", "100 click Form3 cmdStart", "200 click Form4 cmdEasy",
             f"300 click Form4 {rules['button']}"]
    lines += [f"{300 + SLOT_MS * s} wait" for s in range(1, slots)]
    return "\n".join(lines) + "\n"


def build(replayer, number, scratch_path):
    """The model of Level `number` on "easy", from zorvik-replay --trace of the level left alone
    for a lead and two rounds."""
    rules = LEVELS[number]
    round_slots = rules["round_ms"] // SLOT_MS
    lead_slots = LEAD_MS // SLOT_MS
    slots = lead_slots + 2 * round_slots
    with open(scratch_path, "w") as log:
        log.write(_replay_log(number, slots))
    result = subprocess.run([replayer, "--trace", scratch_path], capture_output=True, text=True,
                            timeout=TOOL_TIMEOUT)
    if result.returncode != 0:
        raise Failure(f"zorvik-replay failed: {result.stderr.strip()}")
    states = [json.loads(line)["windows"][rules["window"]]
              for line in result.stdout.splitlines()[2:2 + slots]]
    if len(states) != slots or any(s["state"] != "shown" for s in states):
        raise Failure(f"Level {number} did not stay open in its replay")
    first = states[0]["pieces"]
    tracks = {n: [(s["pieces"][n]["left"], s["pieces"][n]["top"]) for s in states[lead_slots:]]
              for n in first if n != "imgZor"}
    tracks = {n: t for n, t in tracks.items() if len(set(t)) > 1}
    groups = {}
    for name, track in tracks.items():
        period = next((p for p in range(1, round_slots + 1) if track[p:] == track[:-p]), None)
        if period is None:
            raise Failure(f"Level {number}: {name} does not go round in {rules['round_ms']} ms")
        moves = tuple(track[k] != track[k - 1] for k in range(period))
        groups.setdefault((period, moves), []).append(name)
    built = []
    for (period, moves), names in groups.items():
        voices = [(n, VOICE_OF.get(f"{n}@{number}", VOICE_OF.get(n, "googa"))) for n in names]
        cells = [tuple(tracks[n][k] for n in names) for k in range(period)]
        built.append(Group(voices, period, cells, list(moves)))
    walls = {}
    for name, track in tracks.items():
        if VOICE_OF.get(name) == "wall":
            home = max(track)
            walls[cell_of({"left": home[0], "top": home[1]})] = (name, min(c[0] for c in track))
    exit_group = next(i for i, g in enumerate(built)
                      if any(n == rules["exit_mover"] for n, _ in g.members))
    pieces = first.items()
    return LevelModel(
        number=number,
        barriers={cell_of(p) for n, p in pieces if n.startswith("Barrier(")},
        gems={cell_of(p) for n, p in pieces if n.startswith("imgGem")},
        door=cell_of(first["imgDoor"]),
        hero=cell_of(first["imgZor"]),
        groups=built,
        walls=walls,
        exit_group=exit_group,
        gems_at=rules["gems_at"],
        gems_for_door=rules["gems_for_door"])
