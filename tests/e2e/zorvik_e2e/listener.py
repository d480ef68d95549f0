"""A player that wins by ear: it hears only the game's sound, recorded from the sound server's
monitor, and types its keys into the real window.

What it knows by heart, as a seasoned player: the rules and every board, so it plans the whole
game beforehand (zorvik-plan: each level's route after a wait of its choosing, keys a margin
before their tick) together with what every tick will sound like, in game time from the opening
of Level 1. What it does not know is where that game time stands in real time, and so where the
movers are: that it learns only from what it hears. Level 1's first tick makes no sound, so
it tries each of the first ticks of its plan for the first onsets it hears, and takes the one
whose balances between the speakers fit where the plan puts the Googas clearly best. Every
later onset is matched to the nearest sounding tick of its plan, and the real moment of game
time 0 is the median over the matched onsets. Each tick's balance is checked against where the
plan says the movers are beside the hero. When ticks go unheard that no cue hid, or the balance
disagrees, tick after tick, it is lost and says so.

It acts no sooner than 0.4 s after what it acts on: each key's moment comes from onsets heard
at least that long before it, and each level's first key waits for an onset of that level heard
that long before. Its own steps, heard as they come, tell it how late a key is heard after it
is typed, which it types that much earlier. It never reads the game's state.
"""

import bisect
import itertools
import json
import os
import statistics
import subprocess
import time

from zorvik_e2e.designs import GAME_OVER, LEVEL2, LEVEL3, TITLE
from zorvik_e2e.failure import Failure
from zorvik_e2e.listening import Ear, expected_balance
from zorvik_e2e.real_game import start_game, stop_game
from zorvik_e2e.sound_server import Recording, SoundServer, player_env
from zorvik_e2e.walks import open_level1
from zorvik_e2e.x_input import type_text
from zorvik_e2e.x_windows import find, visible_windows, wait_active, wait_gone, wait_window

REACTION_S = 0.4  # nothing is acted on sooner after it is heard
MARGIN_MS = 50  # game ms between a key and its tick, and the least room before the key
TICK_TOLERANCE_S = 0.035  # an onset this close to a tick's heard moment is that tick
MASKED_S = 0.25  # a tick heard this soon after a key may be hidden by the step's sound
OWN_STEP_S = 0.06  # an onset this soon after a key, matching no tick, is the step's own sound
BALANCE_TOLERANCE = 0.3  # the walker and the walls are known less well than the Googas
LOST_AFTER = 4  # ticks in a row heard off balance
UNHEARD_AFTER = 6  # ticks in a row unheard that no cue hid: a lone far Googa is easily missed
FIRST_KEY_TO_CUE_S = 0.03  # until its own steps have been heard
PHASE_ONSETS = 6  # onsets heard before the phase is chosen
PHASE_CANDIDATES = 6  # of the first ticks, those tried as the first one heard
PHASE_SEPARATION = 0.06  # mean balance error by which the best phase beats the next
# How long the cues of what happens to the hero ring on, hiding what sounds meanwhile; a
# stream that runs short on a loaded machine draws them out to up to three times that.
RINGING_S = {"gem": 0.18, "door": 0.35, "death": 0.6, "finished": 0.6}
STRETCH = 3
NEXT_WINDOW = {1: (LEVEL2, "Level 2"), 2: (LEVEL3, "Level 3"), 3: (TITLE, "title")}


class Lost(Exception):
    """What it hears is not what its plan says: it stops, and says why."""


def plan_game(planner, difficulty, waits_ms):
    result = subprocess.run(
        [planner, f"--margin={MARGIN_MS}", "--max-keys=1",
         "--waits=" + ",".join(str(w) for w in waits_ms), difficulty],
        capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise Lost(f"no plan: {result.stderr.strip()}")
    return json.loads(result.stdout)


class Tick:
    def __init__(self, level, data):
        self.level = level
        self.game_ms = data["time"]
        self.movers = data["movers"]
        self.checkable = bool(self.movers) and not data["events"] and not data["key_events"]
        self.sounds = bool(self.movers) or bool(data["events"])
        self.rings_s = max((RINGING_S[e] for e in data["events"]), default=0)
        self.under_ringing = False  # heard while a cue of a tick before still rings
        self.heard = None  # onset time
        self.balance = None  # measured, for a checkable tick
        self.expected = expected_balance(self.movers) if self.checkable else None


class Listener:
    """Game time against heard time, from the onsets of the ticks of a plan."""

    def __init__(self, plan, speed, ear):
        self.speed = speed
        self.ear = ear
        every = [Tick(level["level"], t) for level in plan["levels"] for t in level["ticks"]]
        self.ticks = [t for t in every if t.sounds]
        for ringing in self.ticks:
            until = ringing.game_ms + (STRETCH * ringing.rings_s + 0.05) * 1000 * speed
            for tick in self.ticks:
                if ringing.game_ms < tick.game_ms <= until:
                    tick.under_ringing = True
                    tick.checkable = False
        self.times = [t.game_ms for t in self.ticks]
        self.matched = []  # ticks heard, in order of hearing
        self.strays = []  # onsets that were neither a tick nor an own step
        self.keys = []  # (typed at, game ms)
        self.own_latencies = []
        self.next_unheard = 0  # the first tick not yet passed
        self.missed_in_row = 0
        self.off_in_row = 0
        self.pending_balance = []
        self.early = []  # onsets heard before the phase is known
        self.phase_fits = []  # (balance error, second onset's game ms), best first
        self.phase_at = None  # the onset that settled the phase

    def base(self, heard_before=None):
        """The heard moment of game time 0, from ticks heard before `heard_before`."""
        offsets = [t.heard - t.game_ms / 1000 / self.speed for t in self.matched
                   if heard_before is None or t.heard <= heard_before]
        return statistics.median(offsets[-24:]) if offsets else None

    def heard_at(self, game_ms, heard_before=None):
        base = self.base(heard_before)
        return None if base is None else base + game_ms / 1000 / self.speed

    def key_to_cue(self):
        return statistics.median(self.own_latencies) if self.own_latencies else FIRST_KEY_TO_CUE_S

    def listen(self):
        """Takes in what has been heard since the last call; Lost when it contradicts the plan."""
        for onset in self.ear.poll():
            self._place(onset)
        self._check_balances()
        self._count_missed()

    def _place(self, onset):
        if not self.matched:
            self._find_phase(onset)
            return
        tick = self._tick_near(onset, self.base())
        if tick is not None and tick.heard is None:
            self._match(tick, onset)
            return
        for typed, _ in reversed(self.keys):
            if 0 <= onset - typed <= OWN_STEP_S:
                self.own_latencies.append(onset - typed)
                return
        self.strays.append(onset)

    def _tick_near(self, onset, base):
        game_ms = (onset - base) * 1000 * self.speed
        i = bisect.bisect_left(self.times, game_ms)
        near = [t for t in self.ticks[max(0, i - 1):i + 1]
                if abs(onset - base - t.game_ms / 1000 / self.speed) <= TICK_TOLERANCE_S]
        return min(near, key=lambda t: abs(onset - base - t.game_ms / 1000 / self.speed),
                   default=None)

    def _fit(self, anchor, tick, onsets):
        """`onsets` placed on the plan with `anchor` taken for `tick`: the mean balance error,
        the (tick, onset) pairs and the heard moment of game time 0. The moment is then taken
        again from all the pairs, as the very first sound of a stream may come late."""
        base = anchor - tick.game_ms / 1000 / self.speed
        for _ in range(2):
            pairs = [(self._tick_near(o, base), o) for o in onsets]
            pairs = [(t, o) for t, o in pairs if t is not None]
            base = statistics.median(o - t.game_ms / 1000 / self.speed for t, o in pairs)
        errors = [abs(b - t.expected) for t, o in pairs if t.checkable
                  for b in [self.ear.balance(o)] if b is not None]
        if len(errors) < PHASE_ONSETS - 1 or not any(t is tick for t, _ in pairs):
            return None
        return statistics.mean(errors), pairs, base

    def _find_phase(self, onset):
        """Which ticks the first onsets are: each of the first few sounding ticks is tried for
        each of the first onsets, and the fit whose balances agree best with the plan is taken,
        once it is clearly better than any fit that places the onsets on other ticks."""
        self.early.append(onset)
        if len(self.early) < PHASE_ONSETS:
            return
        fits = {}  # by where they put the second onset, in game ms: one entry per phase
        # The first onset may be heard out of step with the rest (a stream that starts late, a
        # recording that starts in a burst), and then pulls every fit that holds it apart: the
        # fits are also made without it.
        for onsets in (self.early, self.early[1:]):
            for anchor, tick in itertools.product(onsets[:3], self.ticks[:PHASE_CANDIDATES]):
                fit = self._fit(anchor, tick, onsets)
                if fit is None:
                    continue
                second = round((self.early[1] - fit[2]) * 1000 * self.speed / 50) * 50
                if second not in fits or fit[0] < fits[second][0]:
                    fits[second] = fit
        ranked = sorted(fits.items(), key=lambda f: f[1][0])
        self.phase_fits = [(round(fit[0], 3), second) for second, fit in ranked[:3]]
        clear = ranked and ranked[0][1][0] <= BALANCE_TOLERANCE / 2 and (
            len(ranked) == 1 or ranked[1][1][0] >= ranked[0][1][0] + PHASE_SEPARATION)
        if not clear:
            if len(self.early) >= 4 * PHASE_ONSETS:
                raise Lost("the first sounds fit no tick of the plan clearly: " + ", ".join(
                    f"{ms} ms off by {error:.2f}" for error, ms in self.phase_fits) +
                    "; onsets after the first, s: " + " ".join(
                        f"{o - self.early[0]:.3f}" for o in self.early[1:]))
            return
        pairs = ranked[0][1][1]
        for tick, o in pairs:
            self._match(tick, o)
        self.strays += [o for o in self.early if all(o != p for _, p in pairs)]
        self.next_unheard = self.ticks.index(pairs[0][0])
        self.phase_at = onset

    def _match(self, tick, onset):
        tick.heard = onset
        self.matched.append(tick)
        self.missed_in_row = 0
        if tick.checkable:
            self.pending_balance.append(tick)

    def _check_balances(self):
        waiting = []
        for tick in self.pending_balance:
            tick.balance = self.ear.balance(tick.heard)
            if tick.balance is None:
                waiting.append(tick)
            elif abs(tick.balance - tick.expected) > BALANCE_TOLERANCE:
                self.off_in_row += 1
                if self.off_in_row >= LOST_AFTER:
                    raise Lost(f"Level {tick.level}: the tick at {tick.game_ms} ms sounded at "
                               f"balance {tick.balance:+.2f}, the plan says {tick.expected:+.2f}, "
                               f"{LOST_AFTER} ticks in a row off")
            else:
                self.off_in_row = 0
        self.pending_balance = waiting

    def _count_missed(self):
        if not self.matched:
            return
        heard_by = self.ear.times[-1] if self.ear.times else 0
        while self.next_unheard < len(self.ticks):
            tick = self.ticks[self.next_unheard]
            if self.heard_at(tick.game_ms) + 2 * TICK_TOLERANCE_S > heard_by:
                return
            self.next_unheard += 1
            if tick.heard is None and not self._masked(tick):
                self.missed_in_row += 1
                if self.missed_in_row >= UNHEARD_AFTER:
                    raise Lost(f"Level {tick.level}: no sound heard at the ticks up to "
                               f"{tick.game_ms} ms, {UNHEARD_AFTER} in a row")

    def _masked(self, tick):
        """Whether the tick came right after one of its own steps, whose sound (drawn out when
        the game's stream runs short) may hide the tick's onset, or while a longer cue rang."""
        heard = self.heard_at(tick.game_ms)
        return tick.under_ringing or any(0 <= heard - typed <= MASKED_S
                                         for typed, _ in self.keys)

    def heard_of_level(self, level, before):
        return any(t.level == level and t.heard <= before for t in self.matched)

    def phase_known(self, before):
        return self.phase_at is not None and self.phase_at <= before

    def wait_until(self, moment):
        """Listens until the monotonic `moment`, the last few milliseconds spun for precision."""
        while True:
            self.listen()
            left = moment - time.monotonic()
            if left <= 0:
                return
            time.sleep(min(0.01, left) if left > 0.003 else 0)

    def send_key(self, level, game_ms, key):
        """Types `key` so that the game takes it at `game_ms`, timed from ticks heard at least
        REACTION_S before the key goes."""
        while True:
            self.listen()
            now = time.monotonic()
            if not (self.phase_known(now - REACTION_S)
                    and self.heard_of_level(level, now - REACTION_S)):
                if self.matched and now > self.heard_at(game_ms) - self.key_to_cue():
                    raise Lost(f"Level {level}: its key at {game_ms} ms is due, and nothing "
                               f"of the level heard {REACTION_S} s before")
                time.sleep(0.005)
                continue
            heard_at = self.heard_at(game_ms, now - REACTION_S)
            moment = heard_at - self.key_to_cue()
            if moment - now > 0.02:
                time.sleep(min(0.01, moment - now - 0.015))
                continue
            break
        self.wait_until(moment)
        typed = time.monotonic()
        basis = max(t.heard for t in self.matched if t.heard <= typed - REACTION_S)
        if typed - basis < REACTION_S:
            raise Lost(f"a key would act on a sound heard {typed - basis:.3f} s before it")
        type_text(key, delay_ms=0)
        self.keys.append((typed, game_ms))
        return typed - moment

    def level_report(self, level):
        ticks = [t for t in self.ticks if t.level == level]
        heard = [t for t in ticks if t.heard is not None]
        masked = [t for t in ticks if t.heard is None and self._masked(t)]
        checked = [t for t in heard if t.balance is not None]
        agreeing = [t for t in checked if abs(t.balance - t.expected) <= BALANCE_TOLERANCE]
        return {"ticks": len(ticks), "heard": len(heard), "masked": len(masked),
                "checked": len(checked),
                "agreeing": len(agreeing),
                "worst_balance_error": max((abs(t.balance - t.expected) for t in checked),
                                           default=0.0)}


def play_by_ear(listener, plan, result):
    """Plays the planned game into the active Level 1 window, noting in `result` each level
    won and how late each key went; Lost or Failure when it cannot go on."""
    for level in plan["levels"]:
        number = level["level"]
        for key in level["keys"]:
            result["late_s"].append(listener.send_key(number, key["time"], key["key"]))
        listener.wait_until(listener.heard_at(level["won"]) + 0.05)
        design, name = NEXT_WINDOW[number]
        wait_active(wait_window(design, name), name)
        listener.listen()
        result["won"] = number
    # Level 3's exit leads to the title window alone.
    wait_gone(LEVEL3, "Level 3")
    if visible_windows("Level [0-9]"):
        raise Failure("a level window is still on screen after Level 3 was won")
    listener.wait_until(time.monotonic() + 0.2)


def one_game(zorvik, plan, speed, scratch, difficulty="easy"):
    """One game of zorvik --sound at `speed`, with a sound server of its own, played by ear
    from the title window. Returns what happened: levels won, what was heard of each, and why
    it stopped short, if it did. Unavailable when the sound server cannot start."""
    os.makedirs(scratch, exist_ok=True)
    server = SoundServer(scratch)
    env = player_env(os.path.join(scratch, "home"), server.runtime)
    recording = Recording(server)
    result = {"won": 0, "stopped": None, "late_s": []}
    listener = Listener(plan, speed, Ear(recording))
    with open(os.path.join(scratch, "stderr"), "w+") as stderr:
        game = start_game(zorvik, stderr, env, args=["--sound", "--speed", str(speed)])
        try:
            open_level1(difficulty)
            play_by_ear(listener, plan, result)
        except Lost as lost:
            result["stopped"] = f"lost: {lost}"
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
    result["levels"] = {n: listener.level_report(n) for n in (1, 2, 3)}
    result["strays"] = len(listener.strays)
    result["own_steps_heard"] = len(listener.own_latencies)
    result["keys"] = len(listener.keys)
    result["key_to_cue_s"] = listener.key_to_cue()
    result["phase_fits"] = listener.phase_fits
    result["heard"] = {"onsets": listener.ear.onsets, "keys": listener.keys,
                       "ticks": [(t.heard, t.game_ms) for t in listener.matched]}
    return result
