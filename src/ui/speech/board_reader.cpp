/*
 * Puts the state of one level's board into sentences for a screen reader: the whole surroundings,
 * the news in a batch of happenings, answers to set questions, and the cell under a cursor that
 * the player moves apart from the hero. The sentences are built from the game as it stands at the
 * call; the cursor is the state that carries over between calls. Where the surroundings or places
 * cannot be had, the result is empty.
 */
#include "ui/speech/board_reader.h"

#include "app/program.h"
#include "engine/forecast.h"
#include "ui/speech/spoken_text.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace zorvik::ui {

BoardReader::BoardReader(QWidget& window, const Game& game, const LevelRules& level)
    : QWidget(&window)
    , game_(game)
    , level_(level) {
    // The board lies over the whole window, so clicks must pass through to what is beneath it; the
    // keyboard can still focus it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(window.rect());
    setAccessibleName(QCoreApplication::translate("Spoken", "Board"));
}

QString BoardReader::spokenText() const {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    return s ? spokenSurroundings(*s) : QString();
}

// Goes through the batch once, collecting gem sentences and noting steps and doors as flags, so
// that several moves make a single step sentence. A death or an opened window ends the walk at
// once and drops what was collected: a gem taken and then a death in one batch gives the death
// alone.
std::optional<QString> BoardReader::follow(std::span<const Happening> happened) const {
    const LiveState* live = game_.window(level_.window).liveOrNull();
    // Without an active assistive technology nobody would hear the text, so none is made.
    if (!QAccessible::isActive() || !live || !isVisible()) return std::nullopt;
    const Piece& hero = live->pieces[std::size_t(level_.hero)];
    QStringList gems;
    bool step = false;
    bool door = false;
    for (const Happening& h : happened) {
        if (windowOf(h) != level_.window) continue;
        if (const auto* w = std::get_if<happened::WindowChanged>(&h)) {
            if (w->change == happened::WindowChange::Opened) return std::nullopt;
        } else if (const auto* d = std::get_if<happened::HeroDied>(&h)) {
            return spokenDeath(d->cause.by, googaNumber(d->cause.piece));
        } else if (const auto* g = std::get_if<happened::GemTaken>(&h)) {
            gems << spokenGemTaken(g->left);
        } else if (std::holds_alternative<happened::HeroStepped>(h)) {
            step = true;
        } else if (const auto* m = std::get_if<happened::PieceMoved>(&h)) {
            // A piece that leaves the hero's side changes the surroundings as much as one that
            // arrives, so both ends of the move count. They are compared with where the hero
            // stands now, after the batch.
            step = step || besideHero(hero, m->from.left, m->from.top) ||
                   besideHero(hero, m->to.left, m->to.top);
        } else if (std::holds_alternative<happened::DoorShown>(h)) {
            door = true;
        }
    }
    // The dead board is silent: what goes on behind the game-over window is not the player's.
    if (!hero.visible) return std::nullopt;
    // The order spoken is fixed, whatever order things happened in: gems, then the step, then the
    // door.
    QStringList said = gems;
    if (step)
        if (const std::optional<Surroundings> s = surroundings(game_, level_))
            said << spokenStep(*s);
    if (door)
        if (const std::optional<BoardPlaces> places = boardPlaces(game_, level_); places->door)
            said << spokenDoorShown(*places->door);
    if (said.isEmpty()) return std::nullopt;
    return said.join(QStringLiteral(". "));
}

int BoardReader::googaNumber(int piece) const {
    return lookAlikeNumber(*moverTimetable(level_.window), Mover{piece, MoverKind::Googa, 0});
}

// Both lookups come before the switch, so a question that needs just one of them is also answered
// with an empty text when the other fails.
QString BoardReader::answer(BoardQuestion question) const {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    const std::optional<BoardPlaces> places = boardPlaces(game_, level_);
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

// Puts the cursor on the hero's cell as it is, without clamping it to the board.
QString BoardReader::putCursor() {
    const std::optional<Surroundings> s = surroundings(game_, level_);
    if (!s) return {};
    cursor_ = Cell{s->row, s->column};
    return spokenCursorCell();
}

QString BoardReader::moveCursor(Direction d) {
    const std::optional<BoardPlaces> places = boardPlaces(game_, level_);
    if (!places) return {};
    // The first move only places the cursor on the hero; the direction takes effect from the next
    // one.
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
    // Cells count from 1. On a board of 10 columns, Right from column 10 gives 11, clamped back to
    // 10: the cursor has not moved, so "edge" is said. From column 0, off the board, Left gives
    // -1, clamped to 1: that is a move, and no edge is told.
    const bool edge = onBoard.row == cursor_->row && onBoard.column == cursor_->column;
    cursor_ = onBoard;
    return edge ? QCoreApplication::translate("Spoken", "edge, %1").arg(spokenCursorCell())
                : spokenCursorCell();
}

// Needs a cursor: both callers set cursor_ before they come here.
QString BoardReader::spokenCursorCell() const {
    return spokenCell(contentsOf(game_, level_, cursor_->row, cursor_->column), cursor_->row,
                      cursor_->column);
}

void BoardReader::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // When the board is shown again, the first move starts from the hero, not from a cell left
    // over from before.
    cursor_.reset();
}

} // namespace zorvik::ui
