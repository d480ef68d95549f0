// The checks of the three level windows: how an opening starts, what may change while it
// lasts, what each kind of tick must have done, and how it ends.

#include "board_facts.h"
#include "check_context.h"
#include "engine/contact.h"
#include "engine/palette.h"
#include "level3_rules.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "state_diff.h"
#include "toolkit/cell.h"

#include <algorithm>
#include <cmath>

namespace zorvik::fuzz {

namespace {
using W = WindowId;
using namespace level3_rules;

// Negative so that it cannot be mistaken for an index into a level's counters; ticked() and
// standsWhereTested() test for it before they index.
constexpr int kWalkerMover = -1; // the walker's timer is no level tick and tests nothing

// The movement characters and the step each makes.
struct KeyStep {
    char16_t key;
    float left, top;
};
// Laid out like a numeric keypad. Top grows downwards, so 8 subtracts a cell and 2 adds one.
constexpr std::array<KeyStep, 4> kKeySteps{
    {{u'4', -kCell, 0}, {u'6', kCell, 0}, {u'8', 0, -kCell}, {u'2', 0, kCell}}};

// The counter whose ticks move a Googa.
int moverOf(const LevelFacts& level, int googa) {
    // Googas with a track name their own counter. Of the rest, the walker has its own timer and
    // the others move with the squad's counter.
    for (const TrackedGooga& g : level.googas)
        if (g.piece == googa) return g.counter;
    return googa == kWalker ? kWalkerMover : kSquadCounter;
}

bool onGrid(float v) {
    // Magnitudes from 2^23, which is 8388608, are let through, since floats that large are at
    // least 1 apart. Below that an exact multiple of a cell leaves a remainder equal to 0, for
    // negative positions too.
    return std::abs(v) >= float(1 << 23) || std::fmod(v, kCell) == 0;
}

bool revealHolds(const LiveState& live, const LevelFacts& level) {
    // A taken gem is simply one that is no longer visible; no count of gems is kept to compare
    // with.
    const auto taken = [&](int gem) { return !live.pieces[std::size_t(gem)].visible; };
    return level.revealNeedsEveryGem ? std::all_of(level.gems.begin(), level.gems.end(), taken)
                                     : std::any_of(level.gems.begin(), level.gems.end(), taken);
}

// One level window on either side of the event.
class LevelCheck {
public:
    // Made for one event and one level and then dropped. The two pointers are null where the
    // window was closed; when continuing_ is true, run() reads both without testing them again.
    LevelCheck(CheckContext& c, const LevelFacts& level, std::size_t index)
        : c_(c)
        , level_(level)
        , index_(index)
        , name_(windowName(level.window))
        , was_(c.before.window(level.window).liveOrNull())
        , is_(c.after.window(level.window).liveOrNull())
        , continuing_(sameOpening(c.before, c.after, level.window)) {}

    void run() {
        // Also runs for a window that closed and opened again within the event; the new opening is
        // then checked below like any other.
        if (was_ && !continuing_) openingEnded();
        if (!is_) return;
        // Only in a single instant: after a longer stretch the movers may already have left their
        // designed places.
        if (!continuing_ && c_.singleInstant()) freshOpening();
        if (continuing_) {
            changesWithinAnOpening();
            heroAndGems();
            armedOnlyByATouch();
            if (c_.event.kind == EventKind::Resume) stall();
            // The checks of single ticks compare one position before with one after, which says
            // nothing once a timer may have ticked twice.
            if (atMostOneTickEach()) {
                ticks();
                trackMoves();
            }
            if (level_.window == W::Level3) walker();
        }
        // From here on the checks need only the state after the event, or test for a continuing
        // opening themselves, so they run even after a leap in time.
        alwaysTrue();
        if (level_.window == W::Level3) squadAndWalls();
        milestones();
    }

private:
    // Needs the window to have been open before the event; run() calls the methods that use it
    // only in that case.
    const Piece& was(int p) const { return was_->pieces[std::size_t(p)]; }
    const Piece& is(int p) const { return is_->pieces[std::size_t(p)]; }
    // Tells whether the death timer runs after the event; callers that need the earlier state ask
    // c_.before.
    bool armed() const { return c_.after.timerEnabled(level_.window, level_.deathTimer); }
    // The index is a position in the level's counter list, which is then mapped to the number of
    // the window's variable.
    std::int16_t counterBefore(int i) const {
        return c_.before.window(level_.window).variable(level_.counters[std::size_t(i)].variable);
    }
    std::int16_t counterAfter(int i) const {
        return c_.after.window(level_.window).variable(level_.counters[std::size_t(i)].variable);
    }
    bool ticked(int counter) const {
        // The walker's counter alone can hide a tick: in the hold phase a counter of 7 is written
        // back as 7 whenever the step misses the hold cell. The piece still moves, so its position
        // is compared too.
        if (counter == kWalkerMover)
            return c_.before.window(W::Level3).variable(level3::walkerCounter) !=
                       c_.after.window(W::Level3).variable(level3::walkerCounter) ||
                   was(kWalker).left != is(kWalker).left || was(kWalker).top != is(kWalker).top;
        return counterBefore(counter) != counterAfter(counter);
    }
    // True when no timer of this opening can have ticked more than once: an instant, or a
    // stall, after which each timer ticks once for the whole gap.
    bool atMostOneTickEach() const {
        return c_.singleInstant() || (continuing_ && c_.event.kind == EventKind::Resume);
    }
    std::string timerName(int timer) const {
        return std::string(c_.after.window(level_.window).design().timers[std::size_t(timer)].name);
    }
    void fail(std::string_view rule, std::string_view seen = {}) {
        c_.fail(rule, std::string(name_) + (seen.empty() ? "" : ": ") + std::string(seen));
    }

    void openingEnded() {
        // A window closed by a button is judged by the navigation and retry rules instead.
        if (!c_.event.movesClock()) return;
        // The window is gone, so its last known state has to do. That is enough, as only keys move
        // the hero.
        const Piece &hero = was(level_.hero), &door = was(level_.door);
        // On Level 1 the hero must also have a door to go through: one already shown, or one whose
        // gem condition is met, since the closing tick may reveal it first. On the other levels
        // standing on the door's cell is enough.
        const bool exitHolds = coincide(hero, door) && (level_.window != W::Level1 ||
                                                        door.visible || revealHolds(*was_, level_));
        if (!exitHolds)
            fail("a tick closes a level window only through its door exit", where(hero));
        ++c_.reached.exits[index_];
        // Another level's death tick in the same instant may open the game-over window again.
        const bool otherDying =
            std::any_of(levels().begin(), levels().end(), [&](const LevelFacts& l) {
                // A hidden hero marks a level whose death sequence has begun.
                const LiveState* live = c_.after.window(l.window).liveOrNull();
                return l.window != level_.window && live &&
                       !live->pieces[std::size_t(l.hero)].visible;
            });
        if (level_.window == W::Level1 && c_.singleInstant() && !otherDying &&
            c_.after.window(W::GameOver).isOpen())
            fail("the Level 1 exit closes the game-over window");
        // Nothing is asked of a next window that was already open before the event.
        if (c_.singleInstant() && !c_.before.window(level_.next).isOpen() &&
            !c_.after.window(level_.next).isShown())
            fail("the door exit opens the next window", windowName(level_.next));
    }

    void freshOpening() {
        // Compares position, visibility and colour with the design, so nothing from an earlier
        // opening may carry over.
        for (std::size_t p = 0; p < is_->pieces.size(); ++p) {
            const Piece &now = is_->pieces[p], &design = level_.designPiece(int(p));
            if (now.left != design.left || now.top != design.top || now.visible != design.visible ||
                now.fill != design.fill)
                fail("a level opens with every piece as designed", where(now));
        }
        if (!is_->enabled) fail("a level opens taking input");
        if (armed()) fail("a level opens with its death timer stopped");
        const std::string_view word = difficultyWord(c_.after);
        for (const TempoTimer& t : level_.tempo) {
            if (!c_.after.timerEnabled(level_.window, t.timer))
                fail("a level opens with its movers running");
            // The expected interval depends on the difficulty word in force after the event.
            if (c_.after.timerInterval(level_.window, t.timer) != t.expected(word))
                fail("the load handler sets the difficulty's intervals",
                     std::string(word) + ": " +
                         std::to_string(c_.after.timerInterval(level_.window, t.timer)));
        }
    }

    void changesWithinAnOpening() {
        for (std::size_t p = 0; p < is_->pieces.size(); ++p) {
            const Piece &then = was_->pieces[p], &now = is_->pieces[p];
            // Visibility goes one way only, and the door's way is opposite to that of all other
            // pieces: it can appear but not vanish.
            if (int(p) == level_.door && then.visible && !now.visible)
                fail("a door once shown stays shown");
            if (int(p) != level_.door && !then.visible && now.visible)
                fail("a piece once hidden stays hidden; only the door is ever shown", now.name);
        }
        // Called only for a continuing opening, so closing the window, which does stop the timer,
        // never reaches this test.
        if (c_.before.timerEnabled(level_.window, level_.deathTimer) && !armed())
            fail("nothing stops an armed death timer but closing its window");
        // The wall timer on Level 3 is left out because the wall cycle changes its own interval as
        // it runs.
        for (const TempoTimer& t : level_.tempo)
            if (!(level_.window == W::Level3 && t.timer == level3::wallTimer) &&
                c_.before.timerInterval(level_.window, t.timer) !=
                    c_.after.timerInterval(level_.window, t.timer))
                fail("a mover keeps the interval its window's load gave it");
    }

    void heroAndGems() {
        const Piece &then = was(level_.hero), &now = is(level_.hero);
        if (c_.typedInto(level_.window)) {
            // Starts from the old position, so a character that matches no step leaves it as the
            // expected one, and a single comparison covers both kinds of key.
            float left = then.left, top = then.top;
            for (const KeyStep& k : kKeySteps)
                if (c_.event.code == k.key) left = then.left + k.left, top = then.top + k.top;
            if (now.left != left || now.top != top)
                fail("a movement character moves the hero one cell, any other none", where(now));
            // A key that moves nothing need not arm the timer, even if the hero is on a barrier's
            // cell at that moment.
            const bool stepped = left != then.left || top != then.top;
            for (int i = 0; i < level_.recoloured; ++i)
                if (stepped && coincide(now, is(level_.firstBarrier + i)) && !armed())
                    fail("a step onto a barrier arms the death timer", where(now));
            // On Level 3 the tick takes the gem and not the key; level3Tick() checks that.
            if (level_.window != W::Level3)
                for (int gem : level_.gems)
                    if (coincide(now, is(gem)) && is(gem).visible)
                        fail("a key takes the gem under the hero", is(gem).name);
        } else if (now.left != then.left || now.top != then.top) {
            fail("only the player's keys move the hero", where(now));
        }
        // Compared with the hero's cell after the event, since a key moves the hero first and
        // takes the gem where it lands.
        for (int gem : level_.gems)
            if (was(gem).visible && !is(gem).visible && !coincide(now, is(gem)))
                fail("a gem vanishes only under the hero", where(is(gem)));
    }

    // Whether a Googa still stands where the tick of `counter` tested it: nothing moved it
    // since, or its own mover moved it and tested it again.
    bool standsWhereTested(int googa, int counter) const {
        const int mover = moverOf(level_, googa);
        // The walker's own timer tests for no contact, so once it has moved, it may stand on a
        // cell that no tick has looked at.
        if (mover == kWalkerMover) return !ticked(kWalkerMover);
        if (!ticked(mover) || mover == counter) return true;
        // The Googa was moved by another counter, and the contact counts only if that counter's
        // own tick tests this Googa after moving it.
        const auto& own = level_.ticks[std::size_t(mover)].contact;
        return std::find(own.begin(), own.end(), googa) != own.end();
    }

    void ticks() {
        const Piece &hero = is(level_.hero), &door = is(level_.door);
        for (const TickChecks& t : level_.ticks) {
            // A counter that did not change means that its tick did not run, so nothing is
            // demanded of it.
            if (!ticked(t.counter)) continue;
            // Positions are taken after the event, and another timer may have moved the Googa
            // since the test; standsWhereTested() rules those cases out.
            for (int googa : t.contact)
                if (coincide(hero, is(googa)) && standsWhereTested(googa, t.counter) && !armed())
                    fail("a Googa on the hero's cell at a tick arms the death timer", where(hero));
            if (t.reveals && revealHolds(*is_, level_) && !door.visible)
                fail("a revealing tick shows the door once the gems are taken");
            // This runs only for a window that is still open, so a hero on the door after such a
            // tick means the exit was missed.
            if ((t.exit == Exit::Always && coincide(hero, door)) ||
                (t.exit == Exit::WhenShown && coincide(hero, door) && door.visible))
                fail("a tick that finds the hero on the door finishes the level", where(hero));
            if (level_.window == W::Level3) level3Tick();
        }
    }

    void level3Tick() {
        const Piece& hero = is(level_.hero);
        for (int gem : level_.gems)
            if (coincide(hero, is(gem)) && is(gem).visible)
                fail("the Level 3 tick takes the gem under the hero", is(gem).name);
        if (ticked(kWallCounter)) return; // the walls may have moved on after the tick
        // Positions must match exactly. With wall1 at Left 4300 and the hero at 4500, 4000, for
        // example, the death timer has to be running.
        for (const KillCell& k : kKillCells)
            if (hero.left == k.cell.left && hero.top == k.cell.top &&
                std::find(kKillingLefts.begin(), kKillingLefts.end(), is(k.wall).left) !=
                    kKillingLefts.end() &&
                !armed())
                fail("a sliding wall at a killing Left arms the death timer", where(is(k.wall)));
    }

    // What arms a death timer: a step onto a barrier, a Googa on the hero's cell at a tick or
    // a sliding wall at a killing Left over the hero's kill cell. Within one tick of each
    // timer a mover stood where it stood before or where it stands after.
    void armedOnlyByATouch() {
        // Interested only in the change from stopped to running; a timer already armed needs no
        // new cause.
        if (c_.before.timerEnabled(level_.window, level_.deathTimer) || !armed()) return;
        const Piece& hero = is(level_.hero);
        bool touch = false;
        if (c_.typedInto(level_.window)) {
            // As in heroAndGems(), only a real step counts: a key that leaves the hero in place
            // cannot be the cause.
            const bool stepped =
                hero.left != was(level_.hero).left || hero.top != was(level_.hero).top;
            for (int i = 0; i < level_.recoloured; ++i)
                touch = touch || (stepped && coincide(hero, is(level_.firstBarrier + i)));
        } else if (atMostOneTickEach()) {
            // Timers that fall in the same instant run one after another, so the contact may have
            // been seen before or after the Googa moved; either place will do.
            for (int googa : level_.allGoogas)
                touch = touch || coincide(hero, was(googa)) || coincide(hero, is(googa));
            if (level_.window == W::Level3)
                for (const KillCell& k : kKillCells) {
                    const auto killing = [&](float left) {
                        return std::find(kKillingLefts.begin(), kKillingLefts.end(), left) !=
                               kKillingLefts.end();
                    };
                    // During a stall the wall timer can tick more than once and pass through a
                    // killing Left unseen, so being on the kill cell is accepted as cause enough.
                    const bool wallOver = c_.event.kind == EventKind::Resume ||
                                          killing(was(k.wall).left) || killing(is(k.wall).left);
                    touch =
                        touch || (hero.left == k.cell.left && hero.top == k.cell.top && wallOver);
                }
        } else {
            return; // a leap: the Googas have been anywhere
        }
        if (!touch) fail("the death timer is armed only by a touch", where(hero));
    }

    // A stall of at least a timer's interval lets that timer tick exactly once. The wall cycle
    // is left out: when its tick shortens its own interval, the new periods start inside the
    // gap and run on as usual until the gap ends.
    void stall() {
        const std::int64_t gap = c_.event.time - c_.before.now();
        const auto overdue = [&](int timer) {
            // An interval equal to the gap is already overdue: 100 ms within a gap of 100 must
            // have ticked.
            return c_.before.timerEnabled(level_.window, timer) &&
                   c_.before.timerInterval(level_.window, timer) <= gap;
        };
        for (std::size_t i = 0; i < level_.counters.size(); ++i) {
            const CyclicCounter& k = level_.counters[i];
            const std::int16_t then = counterBefore(int(i)), now = counterAfter(int(i));
            // A counter outside its range is skipped, because next() is only asked about valid
            // phases and the range check reports the rest.
            if (overdue(k.timer) && !k.setsItsTimersInterval && then >= 0 && then < k.length &&
                now != k.next(then))
                fail("after a stall each timer ticks once", timerName(k.timer) + " " +
                                                                std::to_string(then) + " to " +
                                                                std::to_string(now));
        }
        // A negative walkerTimer marks a level without a walker. Its tick is recognised by
        // movement as well as by the counter.
        if (level_.walkerTimer >= 0 && overdue(level_.walkerTimer) && !ticked(kWalkerMover))
            fail("after a stall each timer ticks once", timerName(level_.walkerTimer));
        // The first death tick hides the hero, so a hero still visible after an overdue death
        // timer means that it did not tick.
        if (overdue(level_.deathTimer) && is(level_.hero).visible)
            fail("after a stall each timer ticks once", timerName(level_.deathTimer));
    }

    // A Googa that stood on the waypoint its counter names goes on to the next one, never more
    // than a cell away.
    void trackMoves() {
        for (const TrackedGooga& g : level_.googas) {
            if (!ticked(g.counter)) continue;
            const CyclicCounter& k = level_.counters[std::size_t(g.counter)];
            const std::int16_t c = counterBefore(g.counter);
            if (c < 0 || c >= k.length) continue; // the range check reports it
            // Counter c names waypoint c - 1, and 0 names the last one: in a cycle of 10, counter
            // 1 gives index 0 and counter 0 gives index 9.
            const Waypoint& w = g.track[std::size_t(c == 0 ? k.length - 1 : c - 1)];
            const Piece &then = was(g.piece), &now = is(g.piece);
            // A Googa still on its starting cell may be far from its track, so its first jump is
            // not measured.
            if (then.left != w.left || then.top != float(w.top)) continue;
            // The two distances are added, so a diagonal step of one cell each way counts as two
            // cells and fails.
            if (std::abs(now.left - then.left) + std::abs(now.top - then.top) > kCell)
                fail("a Googa on its track moves at most one cell per tick", where(now));
        }
    }

    void walker() {
        const std::int16_t c = c_.before.window(W::Level3).variable(level3::walkerCounter);
        const std::int16_t after = c_.after.window(W::Level3).variable(level3::walkerCounter);
        const Piece &then = was(kWalker), &now = is(kWalker);
        // Counted before the early return, so a walker that passes below the hold cell during a
        // leap in time is noted too.
        if (then.top <= kHoldCell.top && now.top > kHoldCell.top) ++c_.reached.walkerRunOffs;
        if (!atMostOneTickEach() || !ticked(kWalkerMover)) return;
        // The tick raises the counter first and then acts on it, so a counter of 0 leads to the
        // move of phase 1.
        const int phase = c + 1;
        if (phase < 1 || phase > kWalkerPhases) return; // the range check reports it
        const Cell move = walkerMove(phase);
        const float left = then.left + move.left, top = then.top + move.top;
        std::int16_t expected = std::int16_t(phase);
        // Landing on 7000, 4500 keeps the counter at 8, and the next tick goes on with phase 9.
        // Landing anywhere else puts it back to 7, so phase 8 runs again and moves the walker
        // further down.
        if (phase == kHoldPhase)
            expected = left == kHoldCell.left && top == kHoldCell.top ? kHoldPhase : kHoldPhase - 1;
        // The last phase writes 0, so the next tick starts the program again at phase 1.
        if (phase == kWalkerPhases) expected = 0;
        if (now.left != left || now.top != top || after != expected)
            fail("the walker takes the move its counter names",
                 where(now) + ", counter " + std::to_string(c) + " to " + std::to_string(after));
    }

    void alwaysTrue() {
        const Piece &hero = is(level_.hero), &door = is(level_.door);
        if (door.visible && !revealHolds(*is_, level_)) fail("the door shows only once revealed");
        // The interval is checked even while the timer is stopped.
        if (c_.after.timerInterval(level_.window, level_.deathTimer) != kDeathTimerInterval)
            fail("the death timer ticks every 100 ms");
        if (is_->enabled != hero.visible)
            fail("a level takes input exactly while its hero is shown");
        if (!is_->enabled && !armed()) fail("a dying level's death timer runs");
        // Most barriers should still have their designed colour and are passed over. Any other
        // colour must come from the palette, on a barrier within the recoloured range, and while
        // the hero is hidden.
        for (int i = 0; i < level_.barriers; ++i) {
            const Piece& b = is(level_.firstBarrier + i);
            const Color design = level_.designPiece(level_.firstBarrier + i).fill;
            if (b.fill == design) continue;
            const bool palette =
                std::find(kPalette.begin(), kPalette.end(), b.fill) != kPalette.end();
            if (!palette || hero.visible || i >= level_.recoloured)
                fail("barriers flash palette colours, only those in range, only while dying",
                     b.name);
        }
        for (const TrackedGooga& g : level_.googas) {
            const CyclicCounter& k = level_.counters[std::size_t(g.counter)];
            const std::int16_t c = counterAfter(g.counter);
            if (c < 0 || c >= k.length) continue; // the range check reports it
            const Waypoint& w = g.track[std::size_t(c == 0 ? k.length - 1 : c - 1)];
            const Piece &now = is(g.piece), &start = level_.designPiece(g.piece);
            // The starting cell is accepted with any counter value, since the Googa stays there
            // until its first tick.
            const bool onStart = now.left == start.left && now.top == start.top;
            if (!onStart && (now.left != w.left || now.top != float(w.top)))
                fail("a Googa stands on its starting cell or on the waypoint its counter names",
                     where(now));
        }
        if (!onGrid(hero.left) || !onGrid(hero.top))
            fail("the hero stays on the cell grid", where(hero));
    }

    void squadAndWalls() {
        const std::int16_t squad = counterAfter(kSquadCounter);
        // Two formations are allowed, and the five must share one: all on their starting cells, or
        // all on the row the counter names. A mix of both fails.
        bool atStart = true, inRow = squad >= 0 && squad < 10;
        for (int i = 0; i < 5; ++i) {
            const Piece &now = is(level3::firstGooga + i),
                        &start = level_.designPiece(level3::firstGooga + i);
            atStart = atStart && now.left == start.left && now.top == start.top;
            if (inRow) {
                // With counter 1 the lead Googa belongs at 1500, 500 and the next one, mirrored,
                // at 3500 - 1500 = 2000 and one row of 1000 lower, at 1500. Counter 0 uses the
                // last row.
                const Cell cell = squadCell(squad, i);
                inRow = now.left == cell.left && now.top == cell.top;
            }
        }
        if (!atStart && !inRow) fail("the squad keeps its formation on the row its counter names");
        const Piece& walker = is(kWalker);
        if (!onGrid(walker.left) || !onGrid(walker.top))
            fail("the walker stays on the cell grid", where(walker));

        const Piece &upper = is(level3::wall1), &lower = is(level3::wall2);
        if (upper.left != lower.left) fail("both sliding walls make the same moves");
        if (upper.top != level_.designPiece(level3::wall1).top ||
            lower.top != level_.designPiece(level3::wall2).top)
            fail("the sliding walls move only sideways");
        const std::int16_t wallPhase = counterAfter(kWallCounter);
        if (wallPhase >= 0 && wallPhase < 8) {
            // Taking off the travel for the current phase leaves a value that stays the same
            // through the lap. If the walls start at 4500 with counter 2, whose travel is -400,
            // the shift is 4900; at counter 3 they stand at 4400, and 4400 + 500 is 4900 again.
            const float shift = upper.left - kWallTravel[std::size_t(wallPhase)];
            // An opening may begin at any counter value, so each of the eight possible shifts is
            // accepted here.
            const bool possible = std::any_of(kWallTravel.begin(), kWallTravel.end(),
                                              [&](float t) { return shift == kWallStart - t; });
            if (!possible)
                fail("the wall cycle runs from where the walls stood at opening", where(upper));
            const std::int16_t before = counterBefore(kWallCounter);
            // Within one opening the shift must not change, which also holds across a leap of many
            // laps.
            if (continuing_ && before >= 0 && before < 8 &&
                was(level3::wall1).left - kWallTravel[std::size_t(before)] != shift)
                fail("the wall cycle's shift holds for the whole opening", where(upper));
        }
        // The interval changes within an opening, so it can only be held against the full set of
        // values and not against the difficulty in force.
        const int wallTimer = c_.after.timerInterval(W::Level3, level3::wallTimer);
        if (wallTimer != 2200 && wallTimer != 250 && wallTimer != 200 && wallTimer != 140 &&
            wallTimer != 100)
            fail("walltmr runs at a difficulty interval, 2200 or 250", std::to_string(wallTimer));
    }

    void milestones() {
        // Counts the change and not the state, so a long death sequence adds one. An opening that
        // is new after a leap and already shows a hidden hero counts as well.
        if (!is(level_.hero).visible && (!continuing_ || was(level_.hero).visible))
            ++c_.reached.deaths[index_];
        if (is(level_.door).visible && (!continuing_ || !was(level_.door).visible))
            ++c_.reached.doors[index_];
    }

    CheckContext& c_;
    const LevelFacts& level_;
    std::size_t index_;
    std::string_view name_;
    // Null when the window was closed before the event; is_ is the same for the state after it.
    const LiveState* was_;
    const LiveState* is_;
    // True when the window open after the event is the same opening as before, not one closed and
    // opened again.
    bool continuing_;
};
} // namespace

// The position in levels() goes along as the index into the milestone arrays, which have room for
// three levels.
void checkLevels(CheckContext& c) {
    int open = 0;
    for (std::size_t l = 0; l < levels().size(); ++l) {
        LevelCheck(c, levels()[l], l).run();
        open += c.after.window(levels()[l].window).isOpen() ? 1 : 0;
    }
    // Adds one for each event that leaves two or more levels open, not one for each time a second
    // level opens.
    if (open >= 2) ++c.reached.twoLevelsOpen;
}

} // namespace zorvik::fuzz
