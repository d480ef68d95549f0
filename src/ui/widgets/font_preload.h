#pragma once

#include "toolkit/window.h"

#include <QFont>
#include <QObject>

#include <vector>

namespace zorvik::ui {

// Loads the fonts of every window's controls ahead of need, one font a turn of the event loop,
// once the first window is on screen: a font loads in milliseconds, and a window that opens
// later with four new fonts would otherwise keep the player waiting for all of them at once.
class FontPreload final : public QObject {
public:
    explicit FontPreload(const std::vector<const WindowDesign*>& designs);

    // Fonts not yet loaded.
    std::size_t pending() const { return fonts_.size(); }

private:
    void loadNext();

    std::vector<QFont> fonts_;
};

} // namespace zorvik::ui
