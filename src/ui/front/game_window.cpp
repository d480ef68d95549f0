/*
 * Carries the game's state into a Qt window, and the player's input back out through the
 * WindowEvents it was given. showState brings caption, controls, screen reading and enabled flag
 * in line and schedules a repaint; paintEvent later takes the board from repaint_, so a held
 * snapshot survives being covered and exposed again. Board rectangles are in client coordinates,
 * and clientTop() shifts them once the window has its own title bar.
 */
#include "ui/front/game_window.h"

#include "ui/desktop/own_title_bar.h"
#include "ui/language/design_texts.h"
#include "ui/widgets/board_painter.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/icon.h"
#include "ui/widgets/title_graphic.h"
#include "ui/widgets/twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zorvik::ui {

namespace {
// CustomizeWindowHint switches off Qt's default decorations, so the system menu and close button
// appear only where they are asked for here.
Qt::WindowFlags flagsFor(bool closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}
} // namespace

GameWindow::GameWindow(const Game& game, WindowId id, WindowEvents& events, CalmDisplay& calm)
    : QWidget(nullptr, flagsFor(game.window(id).design().closeBox))
    , game_(game)
    , id_(id)
    , events_(events)
    , controls_(game.window(id).design(), id, events, *this)
    , keys_(game.window(id).design(), id, events)
    , repaint_(game, id, calm) {
    const WindowDesign& d = design();
    // At 15 twips to the pixel, a client width of 4800 twips gives a window 320 pixels wide.
    setFixedSize(twipsToPixels(d.clientWidth), twipsToPixels(d.clientHeight));
    if (d.icon) setWindowIcon(appIcon());
    // A window with controls keeps the focus on one of them, even when its background is
    // clicked; a level window takes the typed keys itself.
    setFocusPolicy(controls_.noTabRing() ? Qt::StrongFocus : Qt::NoFocus);
    reading_ = new ScreenReading(*this, game, d, controls_.all());
}

const WindowDesign& GameWindow::design() const {
    return game_.window(id_).design();
}

bool GameWindow::focusNextPrevChild(bool next) {
    controls_.moveFocus(focusWidget(), next);
    // Tab never leaves the window, and never types a character into the game.
    return true;
}

void GameWindow::showState(const LiveState& live, std::span<const Happening> happened) {
    const QString caption = designText(live.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    controls_.showState(live);
    reading_->showState(live);
    if (isEnabled() != live.enabled) setEnabled(live.enabled);
    // Comes after setEnabled, because Qt gives no focus to a widget whose window is still
    // disabled.
    if (live.visible) controls_.showFocus(live);
    paintAgain(repaint_.follow(live, happened));
}

void GameWindow::showHeldSnapshot() {
    paintAgain(repaint_.showHeldSnapshot());
}

// The partial rectangle counts from the top of the client area: under a title bar 30 pixels high,
// a part at y 100 is updated at y 130. An empty part schedules nothing.
void GameWindow::paintAgain(const BoardRepaint::Repaint& repaint) {
    if (repaint.whole)
        update();
    else if (!repaint.part.isEmpty())
        update(repaint.part.translated(0, clientTop()));
}

int GameWindow::clientTop() const {
    return titleBar_ ? titleBar_->height() : 0;
}

void GameWindow::drawOwnTitleBar() {
    // A second call must stop here, or the children would be moved down once more.
    if (titleBar_) return;
    // The children move before the title bar is created, so the bar itself, also a child, stays at
    // the top. The cast passes over children that are not widgets.
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->move(widget->pos() + QPoint(0, OwnTitleBar::kHeight));
    const WindowDesign& d = design();
    titleBar_ = new OwnTitleBar(*this, d.closeBox);
    setFixedSize(twipsToPixels(d.clientWidth),
                 twipsToPixels(d.clientHeight) + OwnTitleBar::kHeight);
    // Qt does not show a child added to an already visible window by itself.
    titleBar_->show();
    update();
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange for losing activation as well as gaining it; only the gain is
    // reported.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) events_.activated(id_);
}

// Paints what was last taken over, which the calm display may hold behind the live state.
void GameWindow::paintEvent(QPaintEvent* event) {
    if (!repaint_.painted()) return;
    QPainter painter(this);
    painter.translate(0, clientTop());
    const QRect exposed = event->rect().translated(0, -clientTop());
    painter.fillRect(exposed, toQColor(repaint_.background(), palette()));
    if (design().titleGraphic) paintTitleGraphic(painter);
    const QRectF client = repaint_.clientTwips();
    // Pieces are measured in twips, so the exposed pixels are scaled up: x 20 and width 10 become
    // 300 and 150. Intersecting with the client area keeps the title bar's strip out of the piece
    // drawing.
    const QRectF area(exposed.x() * kTwipsPerPixel, exposed.y() * kTwipsPerPixel,
                      exposed.width() * kTwipsPerPixel, exposed.height() * kTwipsPerPixel);
    if (const std::vector<Piece>* pieces = repaint_.pieces())
        paintPieces(painter, *pieces, design().drawOrder, area & client, palette(), &pieceImages_);
    pausedMark_.paint(painter, clientPixels());
}

QRectF GameWindow::clientPixels() const {
    const QRectF client = repaint_.clientTwips();
    return {0, 0, client.width() / kTwipsPerPixel, client.height() / kTwipsPerPixel};
}

PausedBand GameWindow::pausedBand() const {
    return ui::pausedBand(clientPixels(), font());
}

void GameWindow::showPaused(bool paused) {
    if (pausedMark_.set(paused)) update();
}

bool GameWindow::event(QEvent* event) {
    // Qt drops the keys of a disabled window; they belong to the window the keyboard should
    // have gone to.
    if (event->type() == QEvent::KeyPress && !isEnabled()) {
        events_.keyOnDisabledWindow(id_, *static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

// Called directly and not through Qt's event dispatch, which would otherwise turn Tab into a focus
// move, so Tab and Backtab are handled here first.
void GameWindow::takeKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        focusNextPrevChild(event.key() == Qt::Key_Tab);
        return;
    }
    if (keys_.tookCommand(event)) return;
    keys_.type(WindowKeys::typedCodes(event));
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const std::vector<char16_t> codes = WindowKeys::typedCodes(*event);
    if (!isActiveWindow()) {
        event->ignore();
        return;
    }
    // Commands are tried before characters, so a key taken as a command is not typed into the game
    // as well.
    if (keys_.tookCommand(*event)) return;
    if (codes.empty()) {
        event->ignore();
        return;
    }
    keys_.type(codes);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    // Once the game has ended it is no longer asked, and Qt may close the window.
    if (events_.ending()) {
        event->accept();
        return;
    }
    // The game decides whether the window closes; it hides or closes it itself.
    event->ignore();
    events_.closeRequest(id_);
}

} // namespace zorvik::ui
