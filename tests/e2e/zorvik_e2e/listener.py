"""A player that wins by ear and no better than a human: it hears only the game's sound, recorded
from the sound server's monitor, and types its keys into the real window.

What it knows by heart, as a seasoned player: the rules and every board (zorvik_e2e.level_model):
the walls, gems and door, and the shape and beat of every mover's track. What it does not know
is where on its track any mover is: it plans nothing before a level opens. On each level it
first listens. Each onset it hears is a tick; the slots between onsets, and the balance and
loudness of each, say where in its round each group of movers must be: every phase of every
group (the sliding walls aside: it keeps off their cells) is tried against what it heard from
its starting cell, and it holds every set of phases that fits about as well as the best. From
then on every heard tick keeps its clock on time and weighs against the sets held, heard from
wherever its keys had put the hero, until one is left; a long run of ticks unheard, the
game-over window, or a level not won in a minute of game time, and it stops and says so.

Each step is decided from what it has heard so far: from its cell, it looks for the earliest way
to its next gem, or to the door, over the ticks to come, keeping off every cell a mover may
stand on by any set held, stepping only where the cell it leaves and the cell it enters are
clear for the whole time its key may land in, the cell it enters until its next key can go,
and a gem's cell only where a way to stay clear goes on from it. With no such way yet, it goes
to the cell nearest its goal where it can wait, to hear more. A key goes no sooner than 0.4 s after the last sound
it was decided on, and with a timing error drawn from a seeded normal law of 120 ms standard
deviation, in the order it was decided. Its own steps, heard as they come, tell it how late a key
is heard after it is typed. It never reads the game's state.
"""

import itertools
import math
import os
import random
import statistics
import time
from collections import deque

from zorvik_e2e import level_model, walks
from zorvik_e2e.designs import CMD_LEVEL2, CMD_LEVEL3, GAME_OVER, LEVEL2, LEVEL3, TITLE
from zorvik_e2e.failure import Failure
from zorvik_e2e.level_model import SLOT_MS
from zorvik_e2e.listening import Ear, voice_energy
from zorvik_e2e.real_game import start_game, stop_game
from zorvik_e2e.sound_server import Recording, SoundServer, player_env
from zorvik_e2e.walks import open_level1
from zorvik_e2e.x_input import type_text
from zorvik_e2e.x_windows import find, visible_windows, wait_active, wait_gone, wait_window

REACTION_S = 0.4  # nothing is acted on sooner after it is heard
JITTER_S = 0.12  # the standard deviation of each key's timing error
SURE = 2.5  # standard deviations of timing error a step leaves room for
KEY_GAP_S = 0.15  # between two keys at the least: a quick player's taps
PHASE_SLACK_S = 0.03  # how far the heard clock may be off
TICK_TOLERANCE_S = 0.035  # an onset this close to a tick's heard moment is that tick
OWN_STEP_S = 0.06  # an onset this soon after a key, matching no tick, is the step's own sound
OWN_SOUND_S = 0.06  # a tick heard this close to a key may be heard with the step's sound
MASKED_S = 0.25  # a tick heard this soon after a key may be hidden by the step's sound
BALANCE_TOLERANCE = 0.3
UNHEARD_AFTER = 20  # ticks in a row unheard that no cue hid: a near cue can hide the next
PHASE_ONSETS = 10  # onsets heard before the phases are first tried
PHASE_MAX_ONSETS = 40  # and the most it listens for before it gives up
PHASE_FIT = 0.25  # the best fit's mean balance error at most
# A set of phases whose evidence against is within this of the best's is held too: it keeps
# off the cells of every one held, until what it hears rules them out.
HELD_WITHIN = 16.0
BALANCE_SPREAD = 0.05  # how far a heard balance is usually off the expected one
LOUDNESS_SPREAD = 0.3  # and a heard loudness, in natural log
OUTLIER = 9.0  # the most one tick's error counts for, in squared spreads
UNEXPLAINED_WEIGHT = 4.0
APPROACH_TICKS = 2  # a mover's moves ahead the game warns of its coming to the hero
SETTLE_S = 0.7  # after a level's window opens: the last level's exit cue rings this long
FIRST_KEY_TO_CUE_S = 0.03  # until its own steps have been heard
HORIZON_SLOTS = 400  # how far ahead it looks for a way, in slots of game time
SURVIVE_SLOTS = 250  # how long a cell it goes to must leave a way to stay clear
APPROACH_SLOTS = 100  # and for a cell nearer its goal, when it sees no way there yet
DECIDE_EVERY_S = 0.05  # how often it thinks again while nothing is decided
THINK_S = 0.08  # the longest it thinks at a time
BUSY_S = 0.04  # within this of a key's moment it does nothing but wait to type it
LOOK_EVERY_S = 0.5  # how often it looks for the game-over window
LEVEL_LIMIT_S = 60  # of game time at speed 1, after which it gives a level up
STUCK_S = 60  # with no safe way in sight and no step nearer for this long, it gives up
COMMIT_S = 0.3  # a step whose moment is this close beyond the reaction time is decided now
LEVEL_WINDOWS = {2: (LEVEL2, "Level 2", CMD_LEVEL2), 3: (LEVEL3, "Level 3", CMD_LEVEL3)}
NEXT_WINDOW = {1: (LEVEL2, "Level 2"), 2: (LEVEL3, "Level 3"), 3: (TITLE, "title")}
KEYS = {(0, -1): "8", (-1, 0): "4", (1, 0): "6", (0, 1): "2"}


class Lost(Exception):
    """What it hears does not fit what it knows: it stops, and says why."""


def load_levels(replayer, scratch):
    return {n: level_model.build(replayer, n, os.path.join(scratch, f"level{n}.log"))
            for n in (1, 2, 3)}


class Clock:
    """The level's slots in heard time: slot 0 is where its first heard tick fell, and every
    tick heard since moves the estimate of that moment."""

    def __init__(self, first_onset, speed):
        self.slot_s = SLOT_MS / 1000 / speed
        self.offsets = [first_onset]

    def base(self):
        return statistics.median(self.offsets[-24:])

    def slot_of(self, moment):
        return round((moment - self.base()) / self.slot_s)

    def moment_of(self, slot):
        return self.base() + slot * self.slot_s

    def heard(self, slot, onset):
        self.offsets.append(onset - slot * self.slot_s)


class Level:
    """One level as heard: its clock, the phases of its groups of movers once found, and the
    ticks heard and checked."""

    def __init__(self, model, ear, speed, opened):
        self.model = model
        self.ear = ear
        self.speed = speed
        self.opened = opened
        self.onsets = []
        self.clock = None
        self.hypotheses = []  # the sets of phases, one for each tracked group, best first
        self.held = []  # for each tracked group, every phase of it that some set holds
        self.against = {}  # for each set held, the weight of evidence against it so far
        self.loudness = {}  # for each set held: ticks weighed for loudness, sum of log ratios
        self.observations = []  # (slot, hero's cell, energies) of the ticks heard
        self.energies = {}
        self.tracked = [g for g in model.groups if g.members[0][1] != "wall"]
        self.fits = []
        self.heard_ticks = 0
        self.checked = 0
        self.agreeing = 0
        self.worst = 0.0
        self.unheard = 0
        self.missed_in_row = 0
        self.next_due = None  # the next slot whose tick it waits to hear
        self.pending = []  # (slot, onset) whose balance is not yet measurable
        self.moved = []  # (typed at, cell): where each of its keys put the hero

    # What the movers do, by the phases found.

    def sounding(self, slot, phases=None):
        return [(g, g.at(slot, p)) for g, p in zip(self.tracked, phases or self.phases)
                if g.moves_at(slot, p)]

    def occupied(self, slot):
        """The cells a mover may stand on at `slot`, by any set of phases still held."""
        return {(x // level_model.CELL, y // level_model.CELL)
                for g, held in zip(self.tracked, self.held) for p in held
                for x, y in g.at(slot, p)}

    def _hold(self, hypotheses):
        self.hypotheses = hypotheses
        self.held = [sorted({h[k] for h in hypotheses}) for k in range(len(self.tracked))]

    def exit_tick(self, slot):
        g = self.model.groups[self.model.exit_group]
        return g.moves_at(slot, self.phases[self.tracked.index(g)])

    @property
    def phases(self):
        return self.hypotheses[0] if self.hypotheses else None

    def score(self, phases, observations):
        """How badly a set of phases fits ticks heard, each (slot, hero's cell, energies), as
        (mean balance error, weight of evidence against it): the latter sums the squared balance
        errors and the squared spread of the loudness against the one expected (in natural log),
        each over its usual size, and a penalty for each tick it has no mover for. None when too
        few of the ticks are its own."""
        errors, ratios, unexplained = [], [], 0
        for slot, hero, heard in observations:
            parts = [self.energy(g, slot, p, hero) for g, p in zip(self.tracked, phases)
                     if g.moves_at(slot, p)]
            if not parts:
                unexplained += 1
                continue
            left, right = sum(p[0] for p in parts), sum(p[1] for p in parts)
            errors.append(balance_of(*heard) - balance_of(left, right))
            if heard[0] + heard[1] > 0:
                ratios.append(math.log((heard[0] + heard[1]) / (left + right)))
        if len(errors) < PHASE_ONSETS // 2:
            return None
        mean_ratio = statistics.mean(ratios) if ratios else 0.0
        # Each tick counts for a few spreads at most: one heard with a step's sound, or as a
        # key landed, must not outweigh the rest.
        against = (sum(min((e / BALANCE_SPREAD) ** 2, OUTLIER) for e in errors) +
                   sum(min(((r - mean_ratio) / LOUDNESS_SPREAD) ** 2, OUTLIER) for r in ratios)
                   + UNEXPLAINED_WEIGHT * unexplained)
        return statistics.mean(abs(e) for e in errors), against

    def _loudness(self, phases, observations):
        """How many of the ticks had a loudness to weigh, and the sum of its natural log against
        the one expected, by a set of phases."""
        ratios = []
        for slot, hero, heard in observations:
            parts = [self.energy(g, slot, p, hero) for g, p in zip(self.tracked, phases)
                     if g.moves_at(slot, p)]
            if parts and heard[0] + heard[1] > 0:
                ratios.append(math.log((heard[0] + heard[1]) /
                                       sum(p[0] + p[1] for p in parts)))
        return len(ratios), sum(ratios)

    def energy(self, group, slot, phase, hero):
        key = (id(group), (slot + phase) % group.period, hero)
        found = self.energies.get(key)
        if found is None:
            found = group_energy(group, group.at(slot, phase), hero,
                                 warned(group, slot, phase, hero))
            self.energies[key] = found
        return found

    def expected_balance(self, slot, hero):
        parts = [self.energy(g, slot, p, hero) for g, p in zip(self.tracked, self.phases)
                 if g.moves_at(slot, p)]
        return balance_of(sum(p[0] for p in parts), sum(p[1] for p in parts))

    # Hearing.

    def take(self, onset):
        """One onset heard on this level."""
        if onset < self.opened + SETTLE_S:
            return
        if self.clock is None:
            self.clock = Clock(onset, self.speed)
        if self.phases is None:
            self.onsets.append(onset)
            if len(self.onsets) >= PHASE_ONSETS:
                self._find_phases()
            return
        slot = self.clock.slot_of(onset)
        if abs(onset - self.clock.moment_of(slot)) > TICK_TOLERANCE_S or not any(
                self.sounding(slot, h) for h in self.hypotheses):
            return  # its own step, a gem or the door, or a sliding wall
        self.clock.heard(slot, onset)
        self.heard_ticks += 1
        self.missed_in_row = 0
        self.pending.append((slot, onset))

    def check(self, keys, heard_by):
        """Checks the balances that can be measured and counts the ticks that went unheard."""
        if self.phases is None:
            return
        waiting = []
        for slot, onset in self.pending:
            heard = self.ear.energies(onset)
            if heard is None:
                waiting.append((slot, onset))
                continue
            hero = self.hero_cell(onset)
            if hero is None or not self.sounding(slot):
                continue
            self.observations.append((slot, hero, heard))
            self._narrow((slot, hero, heard))
            self._count_balance(balance_of(*heard), self.expected_balance(slot, hero))
        self.pending = waiting
        while self.clock.moment_of(self.next_due) + 2 * TICK_TOLERANCE_S <= heard_by:
            slot = self.next_due
            self.next_due += 1
            if not all(self.sounding(slot, h) for h in self.hypotheses):
                continue
            moment = self.clock.moment_of(slot)
            if any(abs(o - moment) <= TICK_TOLERANCE_S for o in self.ear.onsets[-8:]):
                continue
            if any(0 <= moment - typed <= MASKED_S for typed in keys) or self.ear.sounding(moment):
                continue
            self.unheard += 1
            self.missed_in_row += 1
            if self.missed_in_row >= UNHEARD_AFTER:
                raise Lost(f"Level {self.model.number}: no sound heard at the ticks up to slot "
                           f"{slot}, {UNHEARD_AFTER} in a row")

    def _count_balance(self, measured, expected):
        """Counts a tick whose balance was measured, and whether it was where the movers were
        put: what it hears goes on narrowing the sets of phases either way."""
        self.checked += 1
        error = abs(measured - expected)
        self.worst = max(self.worst, error)
        self.agreeing += error <= BALANCE_TOLERANCE

    def _narrow(self, observation):
        """Weighs one more tick heard against each set of phases held, and keeps those that
        still fit about as well as the best."""
        if len(self.hypotheses) == 1:
            return
        slot, hero, heard = observation
        for h in self.hypotheses:
            parts = [self.energy(g, slot, p, hero) for g, p in zip(self.tracked, h)
                     if g.moves_at(slot, p)]
            if not parts:
                self.against[h] += UNEXPLAINED_WEIGHT
                continue
            left, right = sum(p[0] for p in parts), sum(p[1] for p in parts)
            error = balance_of(*heard) - balance_of(left, right)
            self.against[h] += min((error / BALANCE_SPREAD) ** 2, OUTLIER)
            if heard[0] + heard[1] > 0:
                ratio = math.log((heard[0] + heard[1]) / (left + right))
                count, total = self.loudness[h]
                if count:
                    self.against[h] += min(((ratio - total / count) / LOUDNESS_SPREAD) ** 2,
                                           OUTLIER)
                self.loudness[h] = (count + 1, total + ratio)
        best = min(self.against[h] for h in self.hypotheses)
        self._hold([h for h in self.hypotheses if self.against[h] <= best + HELD_WITHIN])

    def hero_cell(self, onset):
        """Where its keys had put the hero when a tick heard at `onset` sounded, or None when a
        key went about then, or its step's sound would be heard with the tick's."""
        cell = self.model.hero
        for typed, moved_to in self.moved:
            if abs(onset - typed) <= OWN_SOUND_S:
                return None
            if typed < onset:
                cell = moved_to
        return cell

    def uncertain_slots(self):
        return int((SURE * JITTER_S + PHASE_SLACK_S) * 1000 * self.speed / SLOT_MS) + 1

    def _find_phases(self):
        """Every phase of every tracked group is tried against the onsets heard so far, all from
        the hero's starting cell: a group must sound at each of its moves, a heard tick should
        have a group that moves at it, and the balance should be where the groups stand."""
        slots = [self.clock.slot_of(o) for o in self.onsets]
        last = slots[-1]
        # A tick that fell in another cue's tail may have been missed, and counts as heard.
        heard = set(slots) | {s for s in range(last + 1)
                              if self.ear.sounding(self.clock.moment_of(s))}
        balances = {s: self.ear.balance(o) for s, o in zip(slots, self.onsets)}
        # Each group's phases whose moves all fall on heard ticks (but one).
        candidates = []
        for g in self.tracked:
            fitting = [p for p in range(g.period)
                       if sum(g.moves_at(s, p) and s not in heard for s in range(last + 1)) <= 1]
            if not fitting:
                self._give_up_or_wait("no phase of " + g.members[0][0] + " fits the ticks heard")
                return
            candidates.append(fitting)
        hero = self.model.hero
        observations = [(s, hero, e) for s, o in zip(slots, self.onsets)
                        for e in [self.ear.energies(o)] if e is not None]
        fits = sorted((fit[1], fit[0], combo) for combo in itertools.product(*candidates)
                      for fit in [self.score(combo, observations)] if fit is not None)
        if not fits:
            self._give_up_or_wait("too few of the ticks heard fit any set of phases")
            return
        self.fits = [round(f[1], 3) for f in fits[:3]]
        if fits[0][1] > PHASE_FIT:
            self._give_up_or_wait("no set of phases fits the first sounds: the best off by " +
                                  ", ".join(f"{f:.3f}" for f in self.fits))
            return
        held = [(against, combo) for against, _, combo in fits
                if against <= fits[0][0] + HELD_WITHIN]
        self.against = {combo: against for against, combo in held}
        self.loudness = {combo: self._loudness(combo, observations) for _, combo in held}
        self._hold([combo for _, combo in held])
        self.observations = observations
        for s, o in zip(slots, self.onsets):
            if self.sounding(s):
                self.clock.heard(s, o)
        for slot, hero, heard in observations:
            if self.sounding(slot):
                self._count_balance(balance_of(*heard),
                                    self.expected_balance(slot, hero))
        self.next_due = last + 1

    def _give_up_or_wait(self, why):
        if len(self.onsets) >= PHASE_MAX_ONSETS:
            raise Lost(f"Level {self.model.number}: {why}")

    def report(self):
        return {"heard": self.heard_ticks, "unheard": self.unheard, "checked": self.checked,
                "agreeing": self.agreeing, "worst_balance_error": round(self.worst, 3),
                "phase_fits": self.fits, "phase_onsets": len(self.onsets),
                "held": len(self.hypotheses)}


def group_energy(group, cells, hero, warnings=()):
    """What a group's tick sends to either speaker: each member's cue where it stands, and a
    warning on each cell one of them is coming to."""
    left = right = 0.0
    sounds = [(voice, cell) for (_, voice), cell in zip(group.members, cells)]
    for voice, (x, y) in sounds + [("approach", cell) for cell in warnings]:
        dx = (x / level_model.CELL) - hero[0]
        dy = (y / level_model.CELL) - hero[1]
        l, r = voice_energy(voice, dx, dy)
        left += l
        right += r
    return left, right


def _coming(group, slot, phase, hero):
    """For each member of a group after its move at `slot`: the first of its next two moves
    after which it stands on the hero's cell or next to it, as (slot, cell), or None."""
    ahead = []
    for later in range(slot + 1, slot + group.period + 1):
        if group.moves_at(later, phase):
            ahead.append(later)
            if len(ahead) == APPROACH_TICKS:
                break
    hx, hy = hero[0] * level_model.CELL, hero[1] * level_model.CELL
    found = []
    for k in range(len(group.members)):
        near = [(s, group.at(s, phase)[k]) for s in ahead]
        near = [(s, (x, y)) for s, (x, y) in near
                if abs(x - hx) + abs(y - hy) <= level_model.CELL]
        found.append(near[0] if near else None)
    return found


def warned(group, slot, phase, hero):
    """The cells the game warns of at a group's move at `slot`, the hero standing still: an
    arrival is told once, at the first move from which it is one of the next two."""
    if not group.moves_at(slot, phase):
        return ()
    before = next(s for s in range(slot - 1, slot - group.period - 1, -1)
                  if group.moves_at(s, phase))
    return tuple(now[1] for now, was in zip(_coming(group, slot, phase, hero),
                                            _coming(group, before, phase, hero))
                 if now is not None and now != was)


def balance_of(left, right):
    left, right = left ** 0.5, right ** 0.5
    return (right - left) / (right + left) if right + left else 0.0




class Way:
    """The search for the earliest safe way from a cell to a goal over the ticks to come, as the
    heard phases put the movers; keys at least `gap` slots apart, each landing within `margin`
    slots of its moment."""

    def __init__(self, level, margin, gap, settle, deadline):
        self.level = level
        self.deadline = deadline  # monotonic: thinking longer would hold up its keys
        self.cut = False  # whether the deadline stopped it before it had looked everywhere
        self.model = level.model
        self.margin = margin
        self.gap = gap
        self.settle = settle  # slots a cell it waits on must stay clear: till it can think again
        self.cache = {}
        self.survival = {}

    def deadly(self, cell, slot):
        found = self.cache.get(slot)
        if found is None:
            found = self.level.occupied(slot)
            self.cache[slot] = found
        return cell in found or cell in self.model.walls

    def clear(self, cell, first, last):
        return not any(self.deadly(cell, s) for s in range(first, last + 1))

    def survives(self, start, slot):
        """Whether from `start` at `slot` some way stays clear for SURVIVE_SLOTS: a cell it
        goes to must not be a trap that a mover closes before it can get out."""
        found = self.survival.get((start, slot))
        if found is None:
            found = self._survives(start, slot)
            self.survival[(start, slot)] = found
        return found

    def _survives(self, start, slot):
        seen = {(start, slot)}
        frontier = [(start, slot)]
        while frontier:
            cell, at = frontier.pop()
            if at - slot >= SURVIVE_SLOTS:
                return True
            if time.monotonic() > self.deadline:
                self.cut = True
                return False
            if self.clear(cell, at - self.margin, at + self.margin):
                for dx, dy in KEYS:
                    to = (cell[0] + dx, cell[1] + dy)
                    if (self.model.free(to) and (to, at + self.gap) not in seen and
                            self.clear(to, at - self.margin, at + self.gap + self.margin)):
                        seen.add((to, at + self.gap))
                        frontier.append((to, at + self.gap))
            if not self.deadly(cell, at + 1 + self.margin) and (cell, at + 1) not in seen:
                seen.add((cell, at + 1))
                frontier.append((cell, at + 1))
        return False

    def search(self, start, slot, goal, distance):
        """The steps of the earliest way to a goal, each (slot, cell), and True; or, when there
        is none within the horizon by what it knows yet, the steps of a way to the cell nearest
        the goal by `distance` where it can stay a while (none: staying put), or failing that of
        the way that stays clear longest, and False: nearer, it may hear enough to rule out
        where movers might be. `goal(cell, to, at)` says what
        a step from `cell` into `to` at `at` is: None an ordinary one, "end" an ordinary one
        that ends the way, or the last slot it must stay on `to` after it; "door" the winning
        door step; False no step."""
        seen = {(start, slot)}
        frontier = deque([(start, slot, ())])
        nearest = (1e9, ())
        longest = (slot, ())
        while frontier:
            cell, at, first = frontier.popleft()
            if at - slot >= HORIZON_SLOTS:
                break
            if time.monotonic() > self.deadline:
                self.cut = True
                break
            if at > longest[0]:
                longest = (at, first)
            near = distance.get(cell, 1e9)
            # A cell to wait on for a while: clear until it can think again, and with a way to
            # stay clear after that.
            if (near < nearest[0] and at - slot <= APPROACH_SLOTS and
                    self.clear(cell, at - self.margin, at + self.settle) and
                    self.survives(cell, at + self.settle)):
                nearest = (near, first)
            leaving = self.clear(cell, at - self.margin, at + self.margin)
            for dx, dy in KEYS:
                to = (cell[0] + dx, cell[1] + dy)
                kind = goal(cell, to, at)
                if kind is False or not leaving:
                    continue
                if kind == "door":
                    return first + ((at, to),), True
                if not self.model.free(to):
                    continue
                stay = kind if isinstance(kind, int) else at + self.gap
                if kind is not None:
                    stay = max(stay, at + self.gap)
                if not self.clear(to, at - self.margin, max(stay, at + self.gap + self.margin)):
                    continue
                if kind is not None:
                    if self.survives(to, max(stay, at + self.gap)):
                        return first + ((at, to),), True
                    continue
                key = (to, at + self.gap)
                if key not in seen:
                    seen.add(key)
                    frontier.append((to, at + self.gap, first + ((at, to),)))
            if not self.deadly(cell, at + 1 + self.margin) and (cell, at + 1) not in seen:
                seen.add((cell, at + 1))
                frontier.append((cell, at + 1, first))
        if nearest[0] == 1e9:
            return longest[1], False  # no cell to wait on: the way that stays clear longest
        return nearest[1], False


def walk_distances(model, source):
    """Steps from `source` to every cell over the board, the movers left aside; the door is
    reached but not walked through."""
    far = {source: 0}
    queue = deque([source])
    while queue:
        c = queue.popleft()
        if c == model.door and c != source:
            continue
        for dx, dy in KEYS:
            n = (c[0] + dx, c[1] + dy)
            if n not in far and (model.free(n) or n == model.door):
                far[n] = far[c] + 1
                queue.append(n)
    return far


def gem_order(model, start):
    """The order of the gems to take, and the door last, by the shortest walk over the board:
    all gems, or on a level whose door any gem shows, the one that makes the walk shortest."""
    points = [start, *model.gems]
    table = {p: walk_distances(model, p) for p in points}
    reachable = [g for g in model.gems if g in table[start]]
    if model.gems_for_door == "any":
        best = min(reachable, key=lambda g: table[start][g] + table[g].get(model.door, 1e9))
        return [best]
    return list(min(itertools.permutations(reachable), key=lambda order: sum(
        table[a][b] for a, b in zip((start, *order), order)) + table[order[-1]][model.door]))


class Player:
    """Plays one level by ear, key by key."""

    def __init__(self, level, rng, speed, keys, latencies):
        self.level = level
        self.model = level.model
        self.rng = rng
        self.speed = speed
        self.keys = keys  # (typed at, nominal) of the whole game, shared with the hearing
        self.latencies = latencies
        self.queue = []  # committed: (typed at, key, decided at)
        self.cell = self.model.hero
        self.free_from = None  # the first slot the next key may have
        self.gems = []
        self.taken = set()
        self.shown_at = None  # the slot from which the door is shown
        self.door_typed = None
        self.clamped = 0
        self.next_decision = 0.0
        self.stuck_since = None

    def key_to_cue(self):
        return statistics.median(self.latencies) if self.latencies else FIRST_KEY_TO_CUE_S

    def seconds(self, slots):
        return slots * SLOT_MS / 1000 / self.speed

    def goal(self):
        if not self.gems and self.shown_at is None:
            return self.model.door
        return self.gems[0] if self.gems else self.model.door

    def decide(self, now):
        """Commits the next key if its moment is near; what it acts on is heard by `now`."""
        level = self.level
        if level.phases is None or self.door_typed is not None or now < self.next_decision:
            return
        self.next_decision = now + DECIDE_EVERY_S
        clock = level.clock
        lead = REACTION_S + SURE * JITTER_S + self.key_to_cue()
        earliest = clock.slot_of(now + lead) + 1
        if self.free_from is not None:
            earliest = max(earliest, self.free_from)
        margin = level.uncertain_slots()
        gap = int(KEY_GAP_S * 1000 * self.speed / SLOT_MS) + 1
        if not self.gems and not self.taken:
            self.gems = gem_order(self.model, self.cell)
        target = self.goal()
        settle = int((lead + COMMIT_S + DECIDE_EVERY_S) * 1000 * self.speed / SLOT_MS) + 1
        # Thinking stops short of the next key. Cut short by it, and no way found, it decides
        # nothing: it thinks again once the key has gone, rather than take a lesser way.
        due = self.next_due()
        held_up = due is not None and due - 0.02 < now + THINK_S
        way_search = Way(level, margin, gap, settle, due - 0.02 if held_up else now + THINK_S)
        way, found = way_search.search(
            self.cell, earliest, lambda c, to, at: self._ends(c, to, at, target),
            walk_distances(self.model, target))
        if held_up and way_search.cut and not found:
            return
        if not found:
            self.stuck_since = self.stuck_since or now
            if now - self.stuck_since > STUCK_S:
                raise Lost(f"Level {self.model.number}: no safe way from {self.cell} to "
                           f"{target}, nor a step nearer, for {STUCK_S} s")
        # Every step of the way due before it could think again is decided now, as one run of
        # keys: a step decided later could not go sooner than the reaction time.
        for i, (at, to) in enumerate(way):
            moment = clock.moment_of(at) - self.key_to_cue()
            if moment - now > lead + COMMIT_S:
                return
            self._commit(now, moment, at, to, gap)
            if to == self.model.door:
                self.door_typed = at
            elif found and i == len(way) - 1:
                self._took(at, margin)

    def _commit(self, now, moment, at, to, gap):
        typed = moment + self.rng.gauss(0, JITTER_S)
        self.clamped += typed < now + REACTION_S
        # Keys go in the order decided: one drawn before the key before it goes just after.
        typed = max(typed, now + REACTION_S, self.queue[-1][0] + 0.02 if self.queue else 0)
        key = KEYS[(to[0] - self.cell[0], to[1] - self.cell[1])]
        self.queue.append((typed, key, now, to))
        self.cell = to
        self.free_from = at + gap
        self.next_decision = 0.0  # the next step may be thought of at once
        self.stuck_since = None

    def _took(self, at, margin):
        """A gem reached at `at`: taken by the step, or on Level 3 by the next exit tick after
        the step has surely landed; the door shows at the exit tick after the last one."""
        self.gems.pop(0)
        taken = at + margin
        if self.model.gems_at == "tick":
            taken = self._taking_tick(at)
            self.free_from = max(self.free_from, taken + 1)
        self.taken.add(self.cell)
        if not self.gems:
            shown = taken + 1
            while not self.level.exit_tick(shown):
                shown += 1
            self.shown_at = shown

    def _ends(self, cell, to, at, target):
        """What the step from `cell` into `to` at `at` is to the search (see Way.search)."""
        if to == self.model.door:
            if target != self.model.door or self.shown_at is None:
                return False
            return "door" if self.level.exit_tick(at + 1) and at + 1 > self.shown_at else False
        if to != target:
            return None
        if self.model.gems_at == "tick":
            return self._taking_tick(at)
        return "end"

    def _taking_tick(self, at):
        """The exit tick that takes a gem stepped onto at `at`, once the step has surely
        landed."""
        taken = at + self.level.uncertain_slots() + 1
        while not self.level.exit_tick(taken):
            taken += 1
        return taken

    def type_due(self, now):
        while self.queue and self.queue[0][0] <= now:
            typed, key, decided, to = self.queue.pop(0)
            if time.monotonic() - decided < REACTION_S:
                raise Lost(f"a key would act on a sound heard {time.monotonic() - decided:.3f} "
                           f"s before it")
            type_text(key, delay_ms=0)
            self.keys.append(time.monotonic())
            self.level.moved.append((self.keys[-1], to))

    def next_due(self):
        return self.queue[0][0] if self.queue else None


def listen(ear, level, keys, latencies):
    """Takes in what has been heard since the last time: its own steps' lateness, the ticks."""
    for onset in ear.poll():
        if any(0 <= onset - typed <= OWN_STEP_S for typed in keys[-1:]):
            latencies.append(onset - keys[-1])
        level.take(onset)
    level.check(keys, ear.times[-1] if ear.times else 0)


def play_level(ear, model, speed, rng, keys, latencies, opened, result):
    level = Level(model, ear, speed, opened)
    player = Player(level, rng, speed, keys, latencies)
    result["levels"][model.number] = level
    result["players"][model.number] = player
    design, name = NEXT_WINDOW[model.number]
    give_up = time.monotonic() + LEVEL_LIMIT_S / speed
    next_look = 0.0
    while True:
        if time.monotonic() > give_up:
            raise Lost(f"Level {model.number}: not won after {LEVEL_LIMIT_S / speed:.0f} s")
        if time.monotonic() > next_look and player.door_typed is None:
            # The game-over window, as a player sees it or hears it announced.
            next_look = time.monotonic() + LOOK_EVERY_S
            if find(GAME_OVER)():
                raise Lost(f"Level {model.number}: the hero died")
        due = player.next_due()
        if due is not None and due - time.monotonic() < BUSY_S:
            # Listening and thinking can take a while: the key goes first.
            player.type_due(time.monotonic())
            time.sleep(0.001)
            continue
        listen(ear, level, keys, latencies)
        now = time.monotonic()
        if player.door_typed is not None and not player.queue:
            break
        player.decide(now)
        due = player.next_due()
        time.sleep(max(0.0, min(0.01, due - time.monotonic())) if due else 0.01)
    window = wait_window(design, name)
    wait_active(window, name)
    return time.monotonic()


def open_level(difficulty, number):
    """From a fresh title window to the active window of Level `number`."""
    if number == 1:
        return open_level1(difficulty)
    design, name, button = LEVEL_WINDOWS[number]
    return walks.open_level(difficulty, button, design, name)


def play_by_ear(ear, models, levels, speed, rng, result):
    """Plays `levels` one after the other into the active window of the first, noting in
    `result` each level won; Lost or Failure when it cannot go on."""
    keys, latencies = result["typed"], result["latencies"]
    opened = time.monotonic()
    for number in levels:
        opened = play_level(ear, models[number], speed, rng, keys, latencies, opened, result)
        result["won"] = number
    if levels[-1] != 3:
        return
    wait_gone(LEVEL3, "Level 3")
    if visible_windows("Level [0-9]"):
        raise Failure("a level window is still on screen after Level 3 was won")


def one_game(zorvik, models, speed, seed, scratch, levels=(1, 2, 3), difficulty="easy"):
    """One game of zorvik --sound at `speed`, with a sound server of its own, played by ear
    from the title window through `levels` (the first opened from the select window), its key
    timing drawn from `seed`. Returns what happened: levels won,
    what was heard of each, and why it stopped short, if it did. Unavailable when the sound
    server cannot start."""
    os.makedirs(scratch, exist_ok=True)
    server = SoundServer(scratch)
    env = player_env(os.path.join(scratch, "home"), server.runtime)
    recording = Recording(server)
    result = {"won": 0, "stopped": None, "seed": seed, "levels": {}, "players": {}, "typed": [],
              "latencies": []}
    ear = Ear(recording)
    with open(os.path.join(scratch, "stderr"), "w+") as stderr:
        game = start_game(zorvik, stderr, env, args=["--sound", "--speed", str(speed)])
        try:
            open_level(difficulty, levels[0])
            play_by_ear(ear, models, levels, speed, random.Random(seed), result)
        except Lost as lost:
            result["stopped"] = f"lost: {lost}"
            mover = result["players"].get(max(result["players"], default=0))
            if mover:
                result["stopped"] += f" (the hero last sent to {mover.cell})"
        except Failure as failure:
            result["stopped"] = str(failure)
        finally:
            if result["stopped"] and find(GAME_OVER)():
                result["stopped"] += " (the game-over window is up)"
            stop_game(game)
            recording.stop()
            server.close()
        stderr.seek(0)
        if "sound is off" in stderr.read():
            result["stopped"] = "the game said its sound is off"
    players = result.pop("players")
    result["keys"] = len(result.pop("typed"))
    latencies = result.pop("latencies")
    result["key_to_cue_s"] = round(statistics.median(latencies), 3) if latencies else None
    result["clamped_keys"] = sum(p.clamped for p in players.values())
    result["levels"] = {n: level.report() for n, level in result["levels"].items()}
    return result
