#pragma once

#include "ui/desktop/desktop.h"

#include <QObject>

class QScreen;
class QWindow;

namespace zorvik::ui {

// A native Wayland client, where Qt 6.4 does not do everything itself for the game's windows
// to behave as on any desktop: a compositor activates whatever the player clicks and lets no
// client raise or place a window, and Qt does not follow a change of the output scale.
// - The game-over window is the transient child of the level it tells of, so that compositors
//   keep it above that level.
// - Where Qt draws the decorations itself (the compositor leaves them to the client: this shows
//   when the first window is exposed), each window draws its own title bar instead: Qt's show
//   minimise, maximise and close on every window.
// - A window that takes the keyboard back is mapped anew: it comes on top with the keyboard even
//   where the compositor refuses the activation.
// - After an output's scale changes, each window on it is made anew, so that it is drawn at the
//   new scale instead of being enlarged.
// - The process ends without tearing Qt's Wayland connection down, which can hang in Qt 6.4.
class WaylandDesktop final : public QObject, public Desktop {
public:
    explicit WaylandDesktop(Kind kind);

    void adopt(DesktopWindow& window) override;
    void showing(DesktopWindow& window, DesktopWindow* parent) override;
    void takeKeyboardBack(DesktopWindow& window) override;
    void forget(DesktopWindow& window) override;
    int finish(int status) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchScreen(QScreen* screen);
    void exposed(DesktopWindow& window);
    void rescale();
    void drawOwnTitleBar(DesktopWindow& window);

    std::vector<DesktopWindow*> adopted_;
};

} // namespace zorvik::ui
