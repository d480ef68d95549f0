#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QApplication;
class QScreen;
class QWindow;

namespace zorvik::ui {

class GameWindow;

// What a native Wayland client must do itself for the game's windows to behave as on any
// desktop, where Qt 6.4 does not: a compositor activates whatever the player clicks and lets no
// client raise or place a window, and Qt does not follow a change of the output scale.
// - The game-over window is the transient child of the dead level window, so compositors keep
//   it above its level.
// - Where Qt draws the decorations itself (the compositor leaves them to the client), each
//   window draws its own title bar instead: Qt's show minimise, maximise and close on every
//   window.
// - After an output's scale changes, each window on it is shown again, so that it is drawn
//   anew at the new scale instead of being enlarged.
class WaylandWindowRules final : public QObject {
public:
    explicit WaylandWindowRules(QApplication& app);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchScreen(QScreen* screen);
    void activated(GameWindow& window);
    void showing(GameWindow& window);
    void exposed(QWindow& handle);
    void rescale();
    // Shown game windows, the one most recently active first.
    std::vector<GameWindow*> byActivation() const;

    // Enabled windows as they were activated, the latest first; a window's entry goes null
    // with it.
    std::vector<QPointer<GameWindow>> activationOrder_;
};

} // namespace zorvik::ui
