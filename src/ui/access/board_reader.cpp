#include "ui/access/board_reader.h"

#include "ui/access/spoken_text.h"

#include <QAccessible>

namespace zorvik::ui {

BoardReader::BoardReader(QWidget& window, const Game& game, const LevelRules& level)
    : QWidget(&window)
    , game_(game)
    , level_(level) {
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
    const LiveState* opening = game_.window(level_.window).liveOrNull();
    const bool first = opening != toldFor_ || !told_;
    toldFor_ = opening;
    const std::optional<Surroundings> now = surroundings(game_, level_);
    if (now == told_ && !first) return std::nullopt;
    told_ = now;
    if (first || !now) return std::nullopt;
    return spokenSurroundings(*now);
}

void BoardReader::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    told_.reset();
}

} // namespace zorvik::ui
