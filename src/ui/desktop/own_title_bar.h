#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace zorvik::ui {

// The title bar the game draws above a window's client area where the decorations would
// otherwise be drawn wrong: by Qt, for a native Wayland client whose compositor leaves
// decorating to it (Qt's show minimise, maximise and close on every window, whatever the window
// asks for), or by an X11 window manager that draws its buttons whatever the hints ask. This
// bar shows the window's icon where it has one, its caption, and a close button only on a
// window with a close box. Dragging the bar moves the window, even a disabled one, as a window
// manager's frame would; the close button of a disabled window does nothing, as a disabled
// window takes no input. The move is asked for only once the pointer has gone the drag
// distance with the button down: a window manager asked at the press of a click whose release
// it has already seen moves the window on with no button held, the keyboard its own.
class OwnTitleBar final : public QWidget {
public:
    static constexpr int kHeight = 28; // logical pixels

    OwnTitleBar(QWidget& window, bool closeButton);

    bool hasCloseButton() const { return closeButton_; }
    // Where the close button lies in the bar; empty without one.
    QRect closeButtonRect() const;

    // How the bar asks the window manager to move the window: QWindow::startSystemMove, or
    // what a test puts in its place to see when it is asked.
    using MoveRequest = std::function<void(QWindow&)>;
    void setMoveRequest(MoveRequest request) { moveRequest_ = std::move(request); }

protected:
    // Mouse events are taken here, before QWidget drops them for a disabled window.
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void press(const QMouseEvent& mouse);
    void release(const QMouseEvent& mouse);
    void drag(const QMouseEvent& mouse);

    QWidget& window_;
    bool closeButton_;
    bool closePressed_ = false;
    // Where the left button went down on the bar away from the close button, on the screen,
    // until it is released or the drag becomes the window manager's.
    std::optional<QPointF> dragFrom_;
    MoveRequest moveRequest_;
};

// Tells Qt to draw no decorations round `window` from now on: it becomes frameless, in place.
void takeDecorationsFromQt(QWidget& window);

} // namespace zorvik::ui
