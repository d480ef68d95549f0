#include "ui/front/board_repaint.h"

#include "ui/widgets/board_painter.h"

#include <algorithm>

namespace zorvik::ui {

namespace {
// The piece that a happening moved, showed, hid or recoloured; none for any other fact.
std::optional<int> pieceChanged(const Happening& h) {
    return std::visit(
        [](const auto& fact) -> std::optional<int> {
            if constexpr (requires { fact.piece; })
                return fact.piece;
            else
                return std::nullopt;
        },
        h);
}
} // namespace

BoardRepaint::BoardRepaint(const Game& game, WindowId id, CalmDisplay& calm)
    : game_(game)
    , id_(id)
    , calm_(calm) {}

QRectF BoardRepaint::clientTwips() const {
    const WindowDesign& d = game_.window(id_).design();
    return QRectF(0, 0, d.clientWidth, d.clientHeight);
}

bool BoardRepaint::changesColours(const LiveState& live, std::span<const Happening> happened,
                                  bool opened) const {
    if (live.background != paintedBackground_) return true;
    if (opened) {
        // Without the calm display's snapshot nothing waits for this answer: it only counts.
        if (!calmSnapshot_ || calmSnapshot_->size() != live.pieces.size()) return true;
        for (std::size_t i = 0; i < live.pieces.size(); ++i)
            if (live.pieces[i].fill != (*calmSnapshot_)[i].fill ||
                live.pieces[i].border != (*calmSnapshot_)[i].border)
                return true;
        return false;
    }
    return std::any_of(happened.begin(), happened.end(), [this](const Happening& h) {
        return windowOf(h) == id_ && std::holds_alternative<happened::PieceRecoloured>(h);
    });
}

BoardRepaint::Repaint BoardRepaint::showHeldSnapshot() {
    const LiveState* live = game_.window(id_).liveOrNull();
    if (!live)
        snapshotHeld_ = false; // closed: nothing left to show
    else if (snapshotHeld_)
        return follow(*live, {});
    return {};
}

std::vector<Piece> BoardRepaint::withoutChanges(std::vector<Piece> pieces,
                                                std::span<const Happening> happened) const {
    for (auto h = happened.rbegin(); h != happened.rend(); ++h) {
        if (windowOf(*h) != id_) continue;
        if (const auto* m = std::get_if<happened::PieceMoved>(&*h)) {
            pieces[std::size_t(m->piece)].left = m->from.left;
            pieces[std::size_t(m->piece)].top = m->from.top;
        } else if (const auto* s = std::get_if<happened::PieceShown>(&*h)) {
            pieces[std::size_t(s->piece)].visible = false;
        } else if (const auto* d = std::get_if<happened::PieceHidden>(&*h)) {
            pieces[std::size_t(d->piece)].visible = true;
        } else if (const auto* c = std::get_if<happened::PieceRecoloured>(&*h)) {
            pieces[std::size_t(c->piece)].fill = c->from;
        }
    }
    return pieces;
}

const std::vector<Piece>* BoardRepaint::pieces() const {
    if (snapshotHeld_) return &*calmSnapshot_;
    const LiveState* live = game_.window(id_).liveOrNull();
    return live ? &live->pieces : nullptr;
}

// What the game says it changed on this board: every piece it names where it stands now, and a
// moved one where it stood as well.
QRegion BoardRepaint::changedPixels(const LiveState& live,
                                    std::span<const Happening> happened) const {
    QRegion changed;
    const QRectF client = clientTwips();
    const auto add = [&](std::optional<QRect> r) {
        if (r) changed += *r;
    };
    for (const Happening& h : happened) {
        if (windowOf(h) != id_) continue;
        const std::optional<int> piece = pieceChanged(h);
        if (!piece) continue;
        const Piece& p = live.pieces[std::size_t(*piece)];
        if (const auto* m = std::get_if<happened::PieceMoved>(&h))
            add(pixelsCovered(p, m->from.left, m->from.top, client));
        add(pixelsCovered(p, client));
    }
    return changed;
}

BoardRepaint::Repaint BoardRepaint::follow(const LiveState& live,
                                           std::span<const Happening> happened) {
    const bool opened = &live != painted_;
    // A held snapshot stays until the gate opens, whatever comes meanwhile.
    if (painted_ && (snapshotHeld_ || changesColours(live, happened, opened)) &&
        !calm_.mayChangeColours(game_.now())) {
        // Switched on since the last paint: what is on screen is the live state without what
        // just happened. A new opening's last snapshot is gone with its live state: it goes on
        // screen.
        if (!calmSnapshot_ && !opened) calmSnapshot_ = withoutChanges(live.pieces, happened);
        snapshotHeld_ = calmSnapshot_.has_value();
        if (snapshotHeld_) return {};
    }
    Repaint repaint;
    if (opened || snapshotHeld_ || live.background != paintedBackground_)
        repaint.whole = true;
    else
        repaint.part = changedPixels(live, happened);
    snapshotHeld_ = false;
    painted_ = &live;
    paintedBackground_ = live.background;
    if (calm_.on())
        calmSnapshot_ = live.pieces;
    else
        calmSnapshot_.reset();
    return repaint;
}

} // namespace zorvik::ui
