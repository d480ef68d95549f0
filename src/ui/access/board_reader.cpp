/*
 * Turns a level's board into spoken words, reading the game afresh at each call and never changing
 * it. The refresh method compares the surroundings with those noted last and returns what is new,
 * while the answers and the reading cursor serve the player on request. Hiding the widget clears
 * both the notes and the cursor.
 */
#include "ui/access/board_reader.h"

#include "ui/access/spoken_text.h"

#include <QAccessible>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace zorvik::ui {

BoardReader::BoardReader(QWidget& window, const Game& game, const LevelRules& level)
    : QWidget(&window)
    , game_(game)
    , level_(level) {
    // The widget covers the whole window, so without this it could take clicks meant for what lies
    // beneath.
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
    // Leaves before any note is touched, so the next call that gets through compares with the
    // older notes.
    if (!QAccessible::isActive()) return std::nullopt;
    const LiveState* opening = game_.window(level_.window).liveOrNull();
    // A new address means a new opening; an empty told_ follows a hide or a call that found no
    // surroundings.
    const bool first = opening != toldFor_ || !told_;
    toldFor_ = opening;
    const std::optional<Surroundings> now = surroundings(game_, level_);
    const std::optional<BoardPlaces> places = boardPlaces(game_, level_);
    const bool doorShown = places && places->door;
    const bool doorJustShown = doorShown && !doorTold_ && !first;
    doorTold_ = doorShown;
    // A door can appear while the surroundings stay equal; then it alone is told.
    if (now == told_ && !first && !doorJustShown) return std::nullopt;
    const std::optional<Surroundings> before = std::exchange(told_, now);
    if (first || !now) return std::nullopt;
    QStringList said;
    if (before && now->gemsLeft < before->gemsLeft) said << spokenGemTaken(now->gemsLeft);
    if (now != before) said << spokenStep(*now);
    if (doorJustShown) said << spokenDoorShown(*places->door);
    return said.join(QStringLiteral(". "));
}

QString BoardReader::answer(BoardQuestion question) const {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    const std::optional<BoardPlaces> places = boardPlaces(game_, level_);
    // Past this check each case can dereference freely.
    if (!s || !places) return {};
    switch (question) {
    case BoardQuestion::Position:
        return spokenPosition(*s);
    case BoardQuestion::Around:
        return spokenAround(*s);
    case BoardQuestion::GemsLeft:
        return spokenGemsLeft(s->gemsLeft);
    case BoardQuestion::Googas:
        return spokenGoogas(*places);
    case BoardQuestion::Door:
        return spokenDoor(*places);
    }
    return {};
}

QString BoardReader::putCursor() {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    if (!s) return {};
    cursor_ = Cell{s->row, s->column};
    return spokenCursorCell();
}

QString BoardReader::moveCursor(Direction d) {
    const std::optional<BoardPlaces> places = boardPlaces(game_, level_);
    if (!places) return {};
    // With no cursor out, the first move only places it and ignores the direction.
    if (!cursor_) return putCursor();
    Cell next = *cursor_;
    switch (d) {
    case Direction::Up:
        --next.row;
        break;
    case Direction::Down:
        ++next.row;
        break;
    case Direction::Left:
        --next.column;
        break;
    case Direction::Right:
        ++next.column;
        break;
    }
    // The hero may stand off the board (Level 3's cells left of and above it): the cursor goes
    // back onto it at the first move.
    const Cell onBoard{std::clamp(next.row, 1, places->rows),
                       std::clamp(next.column, 1, places->columns)};
    // At row 1, Up gives 0, clamped back to 1: an edge. From column 0, off the board, Left gives
    // -1, clamped to 1: a move.
    const bool edge = onBoard.row == cursor_->row && onBoard.column == cursor_->column;
    cursor_ = onBoard;
    return edge ? QStringLiteral("edge, ") + spokenCursorCell() : spokenCursorCell();
}

QString BoardReader::spokenCursorCell() const {
    return spokenCell(contentsOf(game_, level_, cursor_->row, cursor_->column), cursor_->row,
                      cursor_->column);
}

void BoardReader::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Makes the next refresh a first call, even if the live state is the same one.
    told_.reset();
    doorTold_ = false;
    cursor_.reset();
}

} // namespace zorvik::ui
