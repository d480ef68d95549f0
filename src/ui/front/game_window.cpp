#include "ui/front/game_window.h"

#include "ui/widgets/board_painter.h"
#include "ui/widgets/colors.h"
#include "ui/widgets/controls.h"
#include "ui/front/front_end.h"
#include "ui/widgets/icon.h"
#include "ui/desktop/own_title_bar.h"
#include "ui/widgets/title_graphic.h"
#include "ui/widgets/twips.h"
#include "ui/desktop/x11_window_hints.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace zorvik::ui {

namespace {
// The one window whose design has a background picture: the title window.
constexpr WindowId kPictureWindow = WindowId::Title;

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
} // namespace

GameWindow::GameWindow(FrontEnd& frontEnd, WindowId id)
    : QWidget(nullptr, flagsFor(frontEnd.game().window(id).design().closeBox))
    , frontEnd_(frontEnd)
    , id_(id) {
    const WindowDesign& d = design();
    setFixedSize(twipsToPixels(d.clientWidth), twipsToPixels(d.clientHeight));
    if (d.icon) setWindowIcon(appIcon());
    makeControls();
    // A window with controls keeps the focus on one of them, even when its background is
    // clicked; a level window takes the typed keys itself.
    setFocusPolicy(tabRing_.empty() ? Qt::StrongFocus : Qt::NoFocus);
    x11::setDecorations(*this, d.closeBox, true);
    keepWindowManagerButtonsOff();
    reading_ = std::make_unique<ScreenReading>(*this, id, frontEnd.game(), controls_);
}

const WindowDesign& GameWindow::design() const {
    return frontEnd_.game().window(id_).design();
}

void GameWindow::makeControls() {
    const auto& designs = design().controls;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        QWidget* widget = makeControl(designs[i], this);
        if (auto* button = dynamic_cast<ScreenButton*>(widget)) {
            const std::string_view name = designs[i].name;
            QObject::connect(button, &QPushButton::clicked, this,
                             [this, name] { frontEnd_.click(id_, name); });
            button->onFocusIn([this, name] { frontEnd_.focusChanged(id_, name); });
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

void GameWindow::showState(const LiveState& live) {
    const QString caption = toQString(live.caption);
    if (windowTitle() != caption) setWindowTitle(caption);
    const auto& designs = design().controls;
    for (std::size_t i = 0; i < designs.size(); ++i)
        showControlState(*controls_[i], designs[i], live.controls[i]);
    reading_->showState(live);
    if (isEnabled() != live.enabled) {
        setEnabled(live.enabled);
        x11::setAcceptsFocus(*this, live.enabled);
    }
    if (live.visible) showFocus(live);
    repaintChanges(live);
}

QRectF GameWindow::clientTwips() const {
    const WindowDesign& d = design();
    return QRectF(0, 0, d.clientWidth, d.clientHeight);
}

bool GameWindow::changesColours(const LiveState& live) const {
    if (live.background != paintedBackground_ || live.pieces.size() != paintedPieces_.size())
        return true;
    for (std::size_t i = 0; i < live.pieces.size(); ++i)
        if (live.pieces[i].fill != paintedPieces_[i].fill ||
            live.pieces[i].border != paintedPieces_[i].border)
            return true;
    return false;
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
    const LiveState* live = frontEnd_.game().window(id_).liveOrNull();
    if (!live)
        pictureHeld_ = false; // closed: nothing left to show
    else if (pictureHeld_)
        repaintChanges(*live);
}

// A board changes a few pieces at a time (a step, a Googa's move, a gem taken); only what they
// covered before and cover now is painted again. A new opening or a new background is painted
// whole. A window's first picture is never held back: there is nothing to show instead.
void GameWindow::repaintChanges(const LiveState& live) {
    pictureHeld_ = painted_ && changesColours(live) &&
                   !frontEnd_.calmDisplay().mayChangeColours(frontEnd_.game().now());
    if (pictureHeld_) return;
    if (&live != painted_ || live.background != paintedBackground_ ||
        live.pieces.size() != paintedPieces_.size()) {
        update();
    } else {
        QRegion changed;
        const QRectF client = clientTwips();
        for (std::size_t i = 0; i < live.pieces.size(); ++i) {
            const Piece& now = live.pieces[i];
            const Piece& before = paintedPieces_[i];
            if (now == before) continue;
            if (auto r = pixelsCovered(before, client); r && before.visible) changed += *r;
            if (auto r = pixelsCovered(now, client); r && now.visible) changed += *r;
        }
        if (!changed.isEmpty()) update(changed.translated(0, clientTop()));
    }
    painted_ = &live;
    paintedBackground_ = live.background;
    paintedPieces_ = live.pieces;
}

void GameWindow::showFocus(const LiveState& live) {
    QWidget* target = live.focus >= 0 ? controls_[std::size_t(live.focus)] : this;
    if (focusWidget() != target && target->isEnabled()) target->setFocus(Qt::OtherFocusReason);
}

void GameWindow::centreOnScreen() {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    // The frame is centred in the screen less its panels. The window manager says what frame it
    // will put round a window not yet on screen; Qt knows it only once the window was shown.
    const QRect available = s->availableGeometry();
    // A window with its own title bar asked for no frame.
    const std::optional<QMargins> extents =
        titleBar_ ? std::optional(QMargins()) : x11::frameExtents(*this);
    placedWithoutFrame_ = !extents && x11::framesReported();
    const QMargins frame =
        extents.value_or(windowHandle() ? windowHandle()->frameMargins() : QMargins());
    const QSize framed = size().grownBy(frame);
    const QPoint frameTopLeft(available.x() + (available.width() - framed.width()) / 2,
                              available.y() + (available.height() - framed.height()) / 2);
    // The client area's place, which means the same whether or not the window was shown before.
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void GameWindow::keepWindowManagerButtonsOff() {
    if (titleBar_ || !x11::ignoresFunctionHints(*this)) return;
    x11::setDecorations(*this, design().closeBox, false);
    // A window on screen grows by its bar and is placed again once the window manager has
    // taken its frame away, in one move.
    if (isVisible()) x11::frameExtents(*this);
    drawOwnTitleBar();
    if (isVisible()) centreOnScreen();
}

void GameWindow::takeKeyboardBack() {
    // A Wayland compositor lets no client raise a window, and may refuse to hand it the
    // keyboard for a click (GNOME does: the click's release counts as no recent input); a
    // window mapped anew comes on top, with the keyboard.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        hide();
        show();
    }
    raise();
    activateWindow();
}

void GameWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (placedWithoutFrame_) {
        placedWithoutFrame_ = false;
        QTimer::singleShot(0, this, [this] { centreOnScreen(); });
    }
}

void GameWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A disabled window takes no input, so it must not keep the keyboard either.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    // By the time it hands a window the keyboard, the window manager has read all its hints.
    if (!titleBar_ && x11::framesReported()) keepWindowManagerButtonsOff();
    if (isEnabled())
        frontEnd_.windowActivated(id_);
    else
        frontEnd_.disabledWindowActivated(id_);
}

// Paints the picture last taken over, which the calm display may hold behind the live state.
void GameWindow::paintEvent(QPaintEvent* event) {
    if (!painted_) return;
    QPainter painter(this);
    painter.translate(0, clientTop());
    const QRect exposed = event->rect().translated(0, -clientTop());
    painter.fillRect(exposed, toQColor(paintedBackground_, palette()));
    if (id_ == kPictureWindow) paintTitleGraphic(painter);
    const QRectF area(exposed.x() * kTwipsPerPixel, exposed.y() * kTwipsPerPixel,
                      exposed.width() * kTwipsPerPixel, exposed.height() * kTwipsPerPixel);
    paintPieces(painter, paintedPieces_, design().drawOrder, area & clientTwips(), palette(),
                &pieceImages_);
}

bool GameWindow::event(QEvent* event) {
    // Qt drops the keys of a disabled window; they belong to the window the keyboard should
    // have gone to.
    if (event->type() == QEvent::KeyPress && !isEnabled()) {
        frontEnd_.keyOnDisabledWindow(id_, *static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void GameWindow::takeKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        focusNextPrevChild(event.key() == Qt::Key_Tab);
        return;
    }
    for (char16_t code : typedCodes(event)) frontEnd_.type(id_, code);
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    const std::vector<char16_t> codes = typedCodes(*event);
    if (codes.empty() || !isActiveWindow()) {
        event->ignore();
        return;
    }
    for (char16_t code : codes) frontEnd_.type(id_, code);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    if (frontEnd_.ending()) {
        event->accept();
        return;
    }
    // The game decides whether the window closes; it hides or closes it itself.
    event->ignore();
    frontEnd_.closeRequest(id_);
}

} // namespace zorvik::ui
