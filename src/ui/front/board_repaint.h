#pragma once

#include "toolkit/game.h"
#include "ui/front/calm_display.h"

#include <QRectF>
#include <QRegion>

#include <optional>
#include <span>
#include <vector>

namespace zorvik::ui {

// What a window repaints of its board, and what it paints there: the live state's pieces, or a
// snapshot that the calm display holds on screen behind the live state. A board changes a few
// pieces at a time (a step, a Googa's move, a gem taken): only what they covered before and
// cover now is painted again. A new opening, a new background or a held snapshot let through
// is painted whole. A window's first paint is never held back: there is nothing to show
// instead.
class BoardRepaint {
public:
    // What to paint again, in the client area's pixels: nothing, a part, or the whole.
    struct Repaint {
        bool whole = false;
        QRegion part;
    };

    BoardRepaint(const Game& game, WindowId id, CalmDisplay& calm);

    // After the live state changed by `happened` (the game's facts since the last call, all
    // windows').
    Repaint follow(const LiveState& live, std::span<const Happening> happened);
    // True while the calm display holds back this window's latest change.
    bool snapshotHeld() const { return snapshotHeld_; }
    // The held snapshot gives way to the game as it stands now, if the calm display lets it.
    Repaint showHeldSnapshot();

    // Nothing to paint until the first live state is taken over.
    bool painted() const { return painted_ != nullptr; }
    Color background() const { return paintedBackground_; }
    // The pieces on screen: the held snapshot, or the live state's.
    const std::vector<Piece>* pieces() const;
    QRectF clientTwips() const;

private:
    bool changesColours(const LiveState& live, std::span<const Happening> happened,
                        bool opened) const;
    QRegion changedPixels(const LiveState& live, std::span<const Happening> happened) const;
    // `pieces` as they were before `happened`.
    std::vector<Piece> withoutChanges(std::vector<Piece> pieces,
                                      std::span<const Happening> happened) const;

    const Game& game_;
    WindowId id_;
    CalmDisplay& calm_;
    // The opening last put on screen, and its background there.
    const LiveState* painted_ = nullptr;
    Color paintedBackground_;
    // The pieces on screen, kept only while the calm display is on: it may hold them on screen
    // behind the live state, and a new opening changes colours only where they differ from
    // them. Nothing while it is off.
    std::optional<std::vector<Piece>> calmSnapshot_;
    bool snapshotHeld_ = false;
};

} // namespace zorvik::ui
