#pragma once

#include "toolkit/window.h"

#include <QFont>
#include <QObject>

#include <vector>

namespace zorvik::ui {

// Loads the fonts of every window's controls ahead of need, one font a turn of the event loop,
// once `first` has painted its first frame: a font loads in milliseconds, and a window that
// opens later with four new fonts would otherwise keep the player waiting for all of them at
// once.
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
};

} // namespace zorvik::ui
