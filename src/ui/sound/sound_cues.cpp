#include "ui/sound/sound_cues.h"

#include "toolkit/cell.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zorvik::ui {

namespace {
float centreX(const BoardSight::Spot& s) {
    return s.left + float(s.width) / 2;
}
float centreY(const BoardSight::Spot& s) {
    return s.top + float(s.height) / 2;
}
bool samePlace(const BoardSight::Spot& a, const BoardSight::Spot& b) {
    return a.left == b.left && a.top == b.top;
}

Voice voiceOf(MoverKind kind) {
    constexpr std::array<Voice, 3> voices{Voice::Googa, Voice::Walker, Voice::Wall};
    return voices[std::size_t(kind)];
}

// Movers of one kind are told apart by their order among that kind.
int ordinalOf(const LevelRules& rules, std::size_t mover) {
    int ordinal = 0;
    for (std::size_t i = 0; i < mover; ++i)
        if (rules.movers[i].kind == rules.movers[mover].kind) ++ordinal;
    return ordinal;
}

const BoardSight::Spot& spot(const BoardSight& sight, int piece) {
    return sight.spots[std::size_t(piece)];
}

void addMovers(std::vector<Cue>& cues, const LevelRules& rules, const BoardSight& before,
               const BoardSight& after) {
    const BoardSight::Spot& hero = spot(after, rules.hero);
    if (!after.enabled || !hero.visible) return;
    for (std::size_t m = 0; m < rules.movers.size(); ++m) {
        const int piece = rules.movers[m].piece;
        const BoardSight::Spot& now = spot(after, piece);
        if (!now.visible || samePlace(now, spot(before, piece))) continue;
        cues.push_back(placed(voiceOf(rules.movers[m].kind), ordinalOf(rules, m), hero, now));
    }
}

void addHeroEvents(std::vector<Cue>& cues, const LevelRules& rules, const BoardSight& before,
                   const BoardSight& after) {
    const BoardSight::Spot& heroBefore = spot(before, rules.hero);
    const BoardSight::Spot& hero = spot(after, rules.hero);
    if (hero.visible && !samePlace(heroBefore, hero)) cues.push_back({.voice = Voice::Step});
    for (int gem : rules.gems)
        if (spot(before, gem).visible && !spot(after, gem).visible)
            cues.push_back({.voice = Voice::Gem});
    const BoardSight::Spot& door = spot(after, rules.door);
    if (!spot(before, rules.door).visible && door.visible)
        cues.push_back(placed(Voice::Door, 0, hero, door));
    if (heroBefore.visible && !hero.visible) cues.push_back({.voice = Voice::Death});
}

bool onShownDoor(const LevelRules& rules, const BoardSight& sight) {
    const BoardSight::Spot& door = spot(sight, rules.door);
    return door.visible && samePlace(door, spot(sight, rules.hero));
}
} // namespace

BoardSight sightOf(const LiveState& live) {
    BoardSight sight;
    sight.enabled = live.enabled;
    sight.spots.reserve(live.pieces.size());
    for (const Piece& p : live.pieces)
        sight.spots.push_back({p.left, p.top, p.width, p.height, p.visible});
    return sight;
}

Cue placed(Voice voice, int ordinal, const BoardSight::Spot& hero, const BoardSight::Spot& at) {
    const float dx = (centreX(at) - centreX(hero)) / kCell;
    const float dy = (centreY(at) - centreY(hero)) / kCell; // down is positive
    const float distance = std::hypot(dx, dy);
    Cue cue{.voice = voice, .ordinal = ordinal};
    // One cell aside is already clearly to one side; far off is nearly all to one side.
    cue.pan = dx / (std::abs(dx) + 1.5f);
    // A semitone and a half a row, at most an octave either way.
    cue.pitch = std::exp2(std::clamp(-dy * 1.5f, -12.f, 12.f) / 12);
    cue.glide = std::abs(dy) < 0.5f ? 0.f : (dy < 0 ? 0.25f : -0.25f);
    cue.gain = 1 / (1 + distance / 2);
    return cue;
}

std::vector<Cue> cuesBetween(const LevelRules& rules, const std::optional<BoardSight>& before,
                             const std::optional<BoardSight>& after) {
    std::vector<Cue> cues;
    if (before && !after) {
        if (onShownDoor(rules, *before)) cues.push_back({.voice = Voice::Finished});
        return cues;
    }
    if (!before || !after) return cues;
    addHeroEvents(cues, rules, *before, *after);
    addMovers(cues, rules, *before, *after);
    return cues;
}

} // namespace zorvik::ui
