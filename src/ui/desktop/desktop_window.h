#pragma once

#include "toolkit/window.h"

#include <vector>

class QWidget;

namespace zorvik::ui {

// A game window as the desktop object sees it: a top-level widget made from a design, which can
// put the game's own title bar above its client area.
class DesktopWindow {
public:
    virtual QWidget& widget() = 0;
    virtual const WindowDesign& design() const = 0;
    // The client area keeps its size and everything in it its place; the window grows.
    virtual void drawOwnTitleBar() = 0;
    virtual bool hasOwnTitleBar() const = 0;

protected:
    ~DesktopWindow() = default;
};

// What the desktop object asks of whoever shows the windows.
class DesktopWindows {
public:
    // The game windows on screen, the one the player was in last first.
    virtual std::vector<DesktopWindow*> byActivation() const = 0;

protected:
    ~DesktopWindows() = default;
};

} // namespace zorvik::ui
