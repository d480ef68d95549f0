#pragma once

#include "toolkit/window.h"

#include <QPushButton>

#include <functional>

namespace zorvik::ui {

// A graphical button: filled with its own colour in every state, under any style; the focus
// shows only as a dotted frame inside the border, a press only as a sunken border. Enter and
// Space are left to the window, which hands them to the game like every other typed key; so
// the game, not Qt, decides what the keyboard activates.
class ScreenButton final : public QPushButton {
public:
    ScreenButton(const ControlDesign& design, QWidget* parent);
    void onFocusIn(std::function<void()> handler) { focusIn_ = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QColor back_;
    QColor fore_;
    std::function<void()> focusIn_;
};

// The widget for one control of a window's design: a ScreenButton, a transparent label or a
// disabled text box, at its place and size.
QWidget* makeControl(const ControlDesign& design, QWidget* parent);

// Shows a control's current state: whether it is visible, and its text.
void showControlState(QWidget& widget, const ControlDesign& design, const ControlState& state);

// A control's text as a widget holds it: in the player's language, line breaks as "\n".
QString widgetText(std::string_view text);

} // namespace zorvik::ui
