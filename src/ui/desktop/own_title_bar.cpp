#include "ui/desktop/own_title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace zorvik::ui {

namespace {
constexpr int kIconSize = 16;
constexpr int kGlyphSize = 10; // the close button's cross
} // namespace

OwnTitleBar::OwnTitleBar(QWidget& window, bool closeButton)
    : QWidget(&window)
    , window_(window)
    , closeButton_(closeButton)
    , moveRequest_([](QWindow& handle) { handle.startSystemMove(); }) {
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QCoreApplication::translate("OwnTitleBar", "Title bar"));
    setGeometry(0, 0, window.width(), kHeight);
    // The caption and the look of an active window follow the window's.
    window.installEventFilter(this);
}

QRect OwnTitleBar::closeButtonRect() const {
    if (!closeButton_) return {};
    return QRect(width() - kHeight, 0, kHeight, kHeight);
}

bool OwnTitleBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ &&
        (event->type() == QEvent::WindowTitleChange || event->type() == QEvent::ActivationChange ||
         event->type() == QEvent::Resize)) {
        if (event->type() == QEvent::Resize) resize(window_.width(), kHeight);
        update();
    }
    return false;
}

bool OwnTitleBar::event(QEvent* event) {
    const QEvent::Type type = event->type();
    // The second press of a double click is a press like any other: the bar maximises nothing.
    const bool press = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!press && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return QWidget::event(event);
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    const bool left = mouse.button() == Qt::LeftButton;
    if (type == QEvent::MouseMove)
        drag(mouse);
    else if (left && press)
        this->press(mouse);
    else if (left)
        release(mouse);
    event->accept();
    return true;
}

void OwnTitleBar::press(const QMouseEvent& mouse) {
    dragFrom_.reset();
    if (closeButtonRect().contains(mouse.position().toPoint())) {
        closePressed_ = true;
        update(closeButtonRect());
    } else {
        dragFrom_ = mouse.globalPosition();
    }
}

void OwnTitleBar::drag(const QMouseEvent& mouse) {
    if (!dragFrom_) return;
    // A left button no longer down let go where the bar did not hear it.
    if (!(mouse.buttons() & Qt::LeftButton)) {
        dragFrom_.reset();
        return;
    }
    if ((mouse.globalPosition() - *dragFrom_).manhattanLength() < QApplication::startDragDistance())
        return;
    // From here the window manager has the pointer, and this drag's release may never come
    // back to the bar: nothing of it is kept.
    dragFrom_.reset();
    if (QWindow* handle = window_.windowHandle()) moveRequest_(*handle);
}

void OwnTitleBar::release(const QMouseEvent& mouse) {
    dragFrom_.reset();
    if (!closePressed_) return;
    closePressed_ = false;
    update(closeButtonRect());
    // A close request, as from a window manager's close button: the game decides.
    if (closeButtonRect().contains(mouse.position().toPoint()) && window_.isEnabled())
        window_.close();
}

void OwnTitleBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The caption and the cross of a window that is not active are greyed, as a frame's are.
    const bool active = window_.isActiveWindow();
    const QPalette& colours = palette();
    const QColor ink =
        colours.color(active ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Window));
    painter.setPen(colours.color(QPalette::Active, QPalette::Mid));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);

    int captionLeft = 0;
    if (window_.testAttribute(Qt::WA_SetWindowIcon)) {
        const int margin = (kHeight - kIconSize) / 2;
        window_.windowIcon().paint(&painter, margin, margin, kIconSize, kIconSize);
        captionLeft = kHeight;
    }
    // Centred in the bar, clear of the icon and the close button.
    const int side = std::max(captionLeft, closeButton_ ? kHeight : 0);
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRect(side, 0, width() - 2 * side, kHeight - 1),
                     Qt::AlignCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(window_.windowTitle(), Qt::ElideRight,
                                                      width() - 2 * side));

    if (!closeButton_) return;
    const QRect button = closeButtonRect();
    if (closePressed_)
        painter.fillRect(button.adjusted(2, 2, -2, -3),
                         colours.color(QPalette::Active, QPalette::Mid));
    const QRect cross(button.center() - QPoint(kGlyphSize / 2, kGlyphSize / 2),
                      QSize(kGlyphSize, kGlyphSize));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, 2));
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}

void takeDecorationsFromQt(QWidget& window) {
    // Given to the native window in place: a widget given new flags is hidden and made anew.
    const Qt::WindowFlags flags = window.windowFlags() | Qt::FramelessWindowHint;
    window.overrideWindowFlags(flags);
    if (QWindow* handle = window.windowHandle()) handle->setFlags(flags);
}

} // namespace zorvik::ui
