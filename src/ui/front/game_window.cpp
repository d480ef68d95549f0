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

#include <algorithm>

namespace zorvik::ui {

namespace {
Qt::WindowFlags flagsFor(bool closeBox) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// The characters a key press types. Enter is carriage return whichever Enter key it was.
std::vector<char16_t> typedCodes(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return {u'\r'};
    const QString text = event.text();
    return std::vector<char16_t>(text.utf16(), text.utf16() + text.size());
}

bool isCursorMove(PlayerCommand c) {
    return c == PlayerCommand::CursorUp || c == PlayerCommand::CursorDown ||
           c == PlayerCommand::CursorLeft || c == PlayerCommand::CursorRight;
}

// A dark band across the middle of the client area with the word, in colours no board uses,
// drawn once when the pause starts: nothing in it changes or blinks.
void paintPausedMark(QPainter& painter, const QRectF& client) {
    const QRectF band(client.left(), client.center().y() - client.height() / 10, client.width(),
                      client.height() / 5);
    painter.fillRect(band, QColor(0, 0, 0, 200));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(8, int(band.height() * 0.5)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QCoreApplication::translate("GameWindow", "PAUSED"));
}
} // namespace

GameWindow::GameWindow(const Game& game, WindowId id, WindowEvents& events, CalmDisplay& calm)
    : QWidget(nullptr, flagsFor(game.window(id).design().closeBox))
    , game_(game)
    , id_(id)
    , events_(events)
    , calm_(calm) {
    const WindowDesign& d = design();
    setFixedSize(twipsToPixels(d.clientWidth), twipsToPixels(d.clientHeight));
    if (d.icon) setWindowIcon(appIcon());
    makeControls();
    // A window with controls keeps the focus on one of them, even when its background is
    // clicked; a level window takes the typed keys itself.
    setFocusPolicy(tabRing_.empty() ? Qt::StrongFocus : Qt::NoFocus);
    reading_ = new ScreenReading(*this, game, d, controls_);
}

const WindowDesign& GameWindow::design() const {
    return game_.window(id_).design();
}

void GameWindow::makeControls() {
    const auto& designs = design().controls;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        QWidget* widget = makeControl(designs[i], this);
        if (auto* button = dynamic_cast<ScreenButton*>(widget)) {
            const std::string_view name = designs[i].name;
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, name] { events_.click(id_, name); });
            button->onFocusIn([this, name] { events_.focusChanged(id_, name); });
        }
        controls_.push_back(widget);
    }
    // Buttons and text boxes lie above labels; the keyboard follows the design's tab order.
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].kind == ControlKind::Label) controls_[i]->lower();
    std::vector<std::size_t> tabOrder;
    for (std::size_t i = 0; i < designs.size(); ++i)
        if (designs[i].canTakeFocus()) tabOrder.push_back(i);
    std::stable_sort(tabOrder.begin(), tabOrder.end(), [&](std::size_t a, std::size_t b) {
        return designs[a].tabIndex < designs[b].tabIndex;
    });
    for (std::size_t i : tabOrder) tabRing_.push_back(controls_[i]);
    for (std::size_t k = 1; k < tabRing_.size(); ++k)
        QWidget::setTabOrder(tabRing_[k - 1], tabRing_[k]);
}

bool GameWindow::focusNextPrevChild(bool next) {
    // Hidden buttons are passed over; the ring wraps round at both ends.
    const auto n = std::ptrdiff_t(tabRing_.size());
    const auto current = std::find(tabRing_.begin(), tabRing_.end(), focusWidget());
    std::ptrdiff_t at = current == tabRing_.end() ? (next ? -1 : n) : current - tabRing_.begin();
    for (std::ptrdiff_t step = 0; step < n; ++step) {
        at = ((next ? at + 1 : at - 1) % n + n) % n;
        QWidget* candidate = tabRing_[std::size_t(at)];
        if (candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    // Tab never leaves the window, and never types a character into the game.
    return true;
}

void GameWindow::showState(const LiveState& live, std::span<const Happening> happened) {
    const QString caption = designText(live.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    const auto& designs = design().controls;
    for (std::size_t i = 0; i < designs.size(); ++i)
        showControlState(*controls_[i], designs[i], live.controls[i]);
    reading_->showState(live);
    if (isEnabled() != live.enabled) setEnabled(live.enabled);
    if (live.visible) showFocus(live);
    repaintChanges(live, happened);
}

QRectF GameWindow::clientTwips() const {
    const WindowDesign& d = design();
    return QRectF(0, 0, d.clientWidth, d.clientHeight);
}

bool GameWindow::changesColours(const LiveState& live, std::span<const Happening> happened,
                                bool opened) const {
    if (live.background != paintedBackground_) return true;
    if (opened) {
        // Without the calm display's picture nothing waits for this answer: it only counts.
        if (!calmPicture_ || calmPicture_->size() != live.pieces.size()) return true;
        for (std::size_t i = 0; i < live.pieces.size(); ++i)
            if (live.pieces[i].fill != (*calmPicture_)[i].fill ||
                live.pieces[i].border != (*calmPicture_)[i].border)
                return true;
        return false;
    }
    return std::any_of(happened.begin(), happened.end(), [this](const Happening& h) {
        return windowOf(h) == id_ && std::holds_alternative<happened::PieceRecoloured>(h);
    });
}

int GameWindow::clientTop() const {
    return titleBar_ ? titleBar_->height() : 0;
}

void GameWindow::drawOwnTitleBar() {
    if (titleBar_) return;
    for (QObject* child : children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            widget->move(widget->pos() + QPoint(0, OwnTitleBar::kHeight));
    const WindowDesign& d = design();
    titleBar_ = new OwnTitleBar(*this, d.closeBox);
    setFixedSize(twipsToPixels(d.clientWidth),
                 twipsToPixels(d.clientHeight) + OwnTitleBar::kHeight);
    titleBar_->show();
    update();
}

void GameWindow::showHeldPicture() {
    const LiveState* live = game_.window(id_).liveOrNull();
    if (!live)
        pictureHeld_ = false; // closed: nothing left to show
    else if (pictureHeld_)
        repaintChanges(*live, {});
}

std::vector<Piece> GameWindow::withoutChanges(std::vector<Piece> pieces,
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

const std::vector<Piece>* GameWindow::picture() const {
    if (pictureHeld_) return &*calmPicture_;
    const LiveState* live = game_.window(id_).liveOrNull();
    return live ? &live->pieces : nullptr;
}

// What the game says it changed on this board: a moved piece where it stood and where it
// stands, a piece shown, hidden or recoloured where it stands.
QRegion GameWindow::changedPixels(const LiveState& live,
                                  std::span<const Happening> happened) const {
    QRegion changed;
    const QRectF client = clientTwips();
    const auto add = [&](std::optional<QRect> r) {
        if (r) changed += *r;
    };
    for (const Happening& h : happened) {
        if (windowOf(h) != id_) continue;
        if (const auto* m = std::get_if<happened::PieceMoved>(&h)) {
            const Piece& p = live.pieces[std::size_t(m->piece)];
            add(pixelsCovered(p, m->from.left, m->from.top, client));
            add(pixelsCovered(p, client));
        } else if (const auto* s = std::get_if<happened::PieceShown>(&h)) {
            add(pixelsCovered(live.pieces[std::size_t(s->piece)], client));
        } else if (const auto* d = std::get_if<happened::PieceHidden>(&h)) {
            add(pixelsCovered(live.pieces[std::size_t(d->piece)], client));
        } else if (const auto* c = std::get_if<happened::PieceRecoloured>(&h)) {
            add(pixelsCovered(live.pieces[std::size_t(c->piece)], client));
        }
    }
    return changed;
}

// A board changes a few pieces at a time (a step, a Googa's move, a gem taken); only what they
// covered before and cover now is painted again. A new opening, a new background or a picture
// the calm display held back is painted whole. A window's first picture is never held back:
// there is nothing to show instead.
void GameWindow::repaintChanges(const LiveState& live, std::span<const Happening> happened) {
    const bool opened = &live != painted_;
    // A held picture stays until the gate opens, whatever comes meanwhile.
    if (painted_ && (pictureHeld_ || changesColours(live, happened, opened)) &&
        !calm_.mayChangeColours(game_.now())) {
        // Switched on since the last picture: that picture is the live state without what just
        // happened. A new opening's last picture is gone with its live state: it goes on screen.
        if (!calmPicture_ && !opened) calmPicture_ = withoutChanges(live.pieces, happened);
        pictureHeld_ = calmPicture_.has_value();
        if (pictureHeld_) return;
    }
    if (opened || pictureHeld_ || live.background != paintedBackground_) {
        update();
    } else if (const QRegion changed = changedPixels(live, happened); !changed.isEmpty()) {
        update(changed.translated(0, clientTop()));
    }
    pictureHeld_ = false;
    painted_ = &live;
    paintedBackground_ = live.background;
    if (calm_.on())
        calmPicture_ = live.pieces;
    else
        calmPicture_.reset();
}

void GameWindow::showFocus(const LiveState& live) {
    QWidget* target = live.focus >= 0 ? controls_[std::size_t(live.focus)] : this;
    if (focusWidget() != target && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) events_.activated(id_);
}

// Paints the picture last taken over, which the calm display may hold behind the live state.
void GameWindow::paintEvent(QPaintEvent* event) {
    if (!painted_) return;
    QPainter painter(this);
    painter.translate(0, clientTop());
    const QRect exposed = event->rect().translated(0, -clientTop());
    painter.fillRect(exposed, toQColor(paintedBackground_, palette()));
    if (design().picture) paintTitleGraphic(painter);
    const QRectF area(exposed.x() * kTwipsPerPixel, exposed.y() * kTwipsPerPixel,
                      exposed.width() * kTwipsPerPixel, exposed.height() * kTwipsPerPixel);
    if (const std::vector<Piece>* pieces = picture())
        paintPieces(painter, *pieces, design().drawOrder, area & clientTwips(), palette(),
                    &pieceImages_);
    if (showsPaused_) {
        const QRectF client = clientTwips();
        paintPausedMark(painter, QRectF(0, 0, client.width() / kTwipsPerPixel,
                                        client.height() / kTwipsPerPixel));
    }
}

void GameWindow::showPaused(bool paused) {
    if (paused == showsPaused_) return;
    showsPaused_ = paused;
    update();
}

bool GameWindow::tookCommand(const QKeyEvent& event) {
    if (design().role != WindowRole::Level) return false;
    const std::optional<PlayerCommand> command = playerCommand(event);
    if (!command) return false;
    // A held key says its answer once; only the reading cursor runs on with it.
    if (event.isAutoRepeat() && !isCursorMove(*command)) return true;
    return events_.command(id_, *command);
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

void GameWindow::takeKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        focusNextPrevChild(event.key() == Qt::Key_Tab);
        return;
    }
    if (tookCommand(event)) return;
    for (char16_t code : typedCodes(event)) events_.type(id_, code);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const std::vector<char16_t> codes = typedCodes(*event);
    if (!isActiveWindow()) {
        event->ignore();
        return;
    }
    if (tookCommand(*event)) return;
    if (codes.empty()) {
        event->ignore();
        return;
    }
    for (char16_t code : codes) events_.type(id_, code);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (events_.ending()) {
        event->accept();
        return;
    }
    // The game decides whether the window closes; it hides or closes it itself.
    event->ignore();
    events_.closeRequest(id_);
}

} // namespace zorvik::ui
