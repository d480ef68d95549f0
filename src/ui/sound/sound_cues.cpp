#include "ui/sound/sound_cues.h"

#include "app/program.h"
#include "toolkit/cell.h"

#include <algorithm>
#include <cmath>
#include <variant>

namespace zorvik::ui {

namespace {
constexpr float kSide = float(kCell); // one cell across

float centreX(const Piece& p) {
    return p.left + float(p.width) / 2;
}
float centreY(const Piece& p) {
    return p.top + float(p.height) / 2;
}

Voice voiceOf(MoverKind kind) {
    switch (kind) {
    case MoverKind::Googa:
        return Voice::Googa;
    case MoverKind::Walker:
        return Voice::Walker;
    case MoverKind::Wall:
        return Voice::Wall;
    }
    return Voice::Googa;
}

// The hero of a level board that the player sees and can still play, else none.
const Piece* listener(const Game& game, WindowId id) {
    const LevelRules* rules = levelRules(id);
    const LiveState* live = game.window(id).liveOrNull();
    if (!rules || !live || !live->visible || !live->enabled) return nullptr;
    const Piece& hero = live->pieces[std::size_t(rules->hero)];
    return hero.visible ? &hero : nullptr;
}

// Where each mover's cue is in the cues made so far.
struct MoverCue {
    WindowId window;
    int piece;
    std::size_t cue;
};

// A mover's cue replaces the one it made earlier in the same report: it is heard where it
// stopped, once.
void addMover(std::vector<Cue>& cues, std::vector<MoverCue>& movers, const Game& game,
              const happened::MoverMoved& m) {
    const Piece* hero = listener(game, m.window);
    if (!hero) return;
    const Piece& piece = game.window(m.window).live().pieces[std::size_t(m.piece)];
    if (!piece.visible) return;
    const Cue cue = placed(voiceOf(m.kind), m.ordinal - 1, *hero, piece);
    const auto earlier = std::find_if(movers.begin(), movers.end(), [&](const MoverCue& seen) {
        return seen.window == m.window && seen.piece == m.piece;
    });
    if (earlier != movers.end()) {
        cues[earlier->cue] = cue;
        return;
    }
    movers.push_back({m.window, m.piece, cues.size()});
    cues.push_back(cue);
}
} // namespace

Cue placed(Voice voice, int ordinal, const Piece& hero, const Piece& at) {
    const float dx = (centreX(at) - centreX(hero)) / kSide;
    const float dy = (centreY(at) - centreY(hero)) / kSide; // down is positive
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

std::vector<Cue> cuesOf(const Game& game, std::span<const Happening> happenings) {
    std::vector<Cue> cues;
    std::vector<MoverCue> movers;
    for (const Happening& h : happenings) {
        if (std::holds_alternative<happened::HeroStepped>(h)) {
            cues.push_back({.voice = Voice::Step});
        } else if (std::holds_alternative<happened::HeroBlocked>(h)) {
            cues.push_back({.voice = Voice::Blocked});
        } else if (std::holds_alternative<happened::GemTaken>(h)) {
            cues.push_back({.voice = Voice::Gem});
        } else if (const auto* d = std::get_if<happened::DoorShown>(&h)) {
            if (const Piece* hero = listener(game, d->window))
                cues.push_back(placed(Voice::Door, 0, *hero,
                                      game.window(d->window).live().pieces[std::size_t(d->door)]));
        } else if (std::holds_alternative<happened::HeroDied>(h)) {
            cues.push_back({.voice = Voice::Death});
        } else if (std::holds_alternative<happened::LevelFinished>(h)) {
            cues.push_back({.voice = Voice::Finished});
        } else if (const auto* m = std::get_if<happened::MoverMoved>(&h)) {
            addMover(cues, movers, game, *m);
        }
    }
    return cues;
}

} // namespace zorvik::ui
