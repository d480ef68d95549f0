#pragma once

#include "toolkit/window.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <vector>

namespace zorvik::ui {

// Loads the fonts of every window's controls ahead of need, one font a turn of the event loop,
// once `first` has painted its first frame and the player has first moved the pointer, pressed
// a button or typed on it: a font loads in milliseconds, and a window that opens later with four
// new fonts would otherwise keep the player waiting for all of them at once. Until the player
// acts, the first window holds only its own fonts, as a window left alone needs no more.
class FontPreload final : public QObject {
public:
    FontPreload(const std::vector<const WindowDesign*>& designs, QWidget& first);

    // Fonts not yet loaded.
    std::size_t pending() const { return fonts_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadNext();

    std::vector<QFont> fonts_;
    // Where the player's input arrives first: the top-level window under the widget, which
    // sees every pointer move, whether a control tracks the pointer or not.
    QPointer<QWindow> input_;
    bool painted_ = false;
};

} // namespace zorvik::ui
