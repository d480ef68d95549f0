#pragma once

#include "toolkit/game.h"
#include "ui/front/window_events.h"

#include <QWidget>

#include <vector>

namespace zorvik::ui {

// A game window's controls: a widget for each control of the design, whose clicks and focus
// changes go to the game, and the Tab ring in the design's tab order.
class WindowControls {
public:
    // Made as children of `window`.
    WindowControls(const WindowDesign& design, WindowId id, WindowEvents& events, QWidget& window);

    // The widget of the design's control `index`, and all of them in the design's order.
    QWidget* control(int index) const { return controls_[std::size_t(index)]; }
    const std::vector<QWidget*>& all() const { return controls_; }
    // True where no control can take the focus.
    bool noTabRing() const { return tabRing_.empty(); }

    // Takes over the live state's controls.
    void showState(const LiveState& live);
    // And its focus, once the window is enabled as the live state says.
    void showFocus(const LiveState& live);
    // The next (or previous) control of the ring after `focus` that is visible and enabled takes
    // the focus; hidden buttons are passed over and the ring wraps round at both ends.
    void moveFocus(QWidget* focus, bool next) const;

private:
    const WindowDesign& design_;
    QWidget& window_;
    std::vector<QWidget*> controls_;
    // The controls that can take the focus, in the design's tab order: Tab and Shift+Tab go
    // round these alone, the window itself never among them.
    std::vector<QWidget*> tabRing_;
};

} // namespace zorvik::ui
