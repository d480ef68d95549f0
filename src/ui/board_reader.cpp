/*
 * Gives the window a focusable layer over the board that reports the hero's surroundings as text.
 * spokenText computes them afresh on request, while refresh compares them with told_ and returns
 * text only for a change.
 */
#include "ui/board_reader.h"

#include "levels/level1.h"
#include "levels/level2.h"
#include "levels/level3.h"
#include "ui/spoken_text.h"

#include <QAccessible>

namespace zorvik::ui {

BoardReader::BoardReader(QWidget& window, const Game& game, const LevelRules& level)
    : QWidget(&window)
    , game_(game)
    , level_(level) {
    // The widget covers the whole window, so clicks must pass through to what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(window.rect());
    setAccessibleName(QStringLiteral("Board"));
}

QString BoardReader::spokenText() const {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    return s ? spokenSurroundings(*s) : QString();
}

std::optional<QString> BoardReader::refresh() {
    if (!QAccessible::isActive()) return std::nullopt;
    const std::optional<Surroundings> now = surroundings(game_, level_);
    if (now == told_) return std::nullopt;
    const bool first = !told_;
    told_ = now;
    // Having no surroundings is stored too, so the next ones count as first and are recorded
    // without being announced.
    if (first || !now) return std::nullopt;
    return spokenSurroundings(*now);
}

const LevelRules* levelRulesOf(WindowId id) {
    switch (id) {
    case WindowId::Level1:
        return &level1::rules();
    case WindowId::Level2:
        return &level2::rules();
    case WindowId::Level3:
        return &level3::rules();
    default:
        return nullptr;
    }
}

} // namespace zorvik::ui
