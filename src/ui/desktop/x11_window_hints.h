#pragma once

#include <QMargins>
#include <QWidget>

#include <optional>

// What an X11 window manager is told about the game's windows, beyond what Qt tells it. Each
// call does nothing where the windows are not X11 windows.
namespace zorvik::ui::x11 {

// Whether a window manager puts frames round the windows and says how wide they are.
bool framesReported();

// Whether the X server that DISPLAY names answers. Qt aborts where it does not.
bool displayAnswers();

// Asks for a fixed frame with a title bar and a border, no minimise or maximise, and a close
// button with its window menu only where the design has a close box; the window may be moved.
// Without `titleBar`, no frame: the window draws its own title bar.
void setDecorations(QWidget& window, bool closeBox, bool titleBar);

// Whether the window manager offers to minimise or maximise the game's windows although their
// hints forbid it: it then draws its buttons by its own rules, not the hints. Learnt once, from
// the first window seen on screen (waiting a moment for the window manager to say); false
// until then, and where the window manager does not say.
bool ignoresFunctionHints(QWidget& window);

// Whether the window manager may give the window the keyboard (a disabled window may not).
void setAcceptsFocus(QWidget& window, bool accepts);

// The frame that the window manager puts, or will put, round the window, in logical pixels;
// nothing where it does not say (or not in time). A window on screen waits for its frame.
std::optional<QMargins> frameExtents(QWidget& window);

} // namespace zorvik::ui::x11
