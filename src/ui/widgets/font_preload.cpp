#include "ui/widgets/font_preload.h"

#include "ui/widgets/fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace zorvik::ui {

namespace {
bool isPlayerInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}
} // namespace

FontPreload::FontPreload(const std::vector<const WindowDesign*>& designs, QWidget& first)
    : input_(first.windowHandle()) {
    // The buttons' and labels' own fonts, and the application's, which text boxes and the own
    // title bar use.
    fonts_.push_back(QApplication::font());
    for (const WindowDesign* design : designs)
        for (const ControlDesign& control : design->controls) {
            const QFont font = toQFont(control.font);
            if (std::find(fonts_.begin(), fonts_.end(), font) == fonts_.end())
                fonts_.push_back(font);
        }
    first.installEventFilter(this);
    if (input_) input_->installEventFilter(this);
}

bool FontPreload::eventFilter(QObject* watched, QEvent* event) {
    // After the first frame, which nothing here may delay, and once the player acts.
    if (watched == input_) {
        if (painted_ && isPlayerInput(event->type())) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { loadNext(); });
        }
    } else if (event->type() == QEvent::Paint) {
        painted_ = true;
        watched->removeEventFilter(this);
    }
    return false;
}

void FontPreload::loadNext() {
    if (fonts_.empty()) return;
    // Measuring text loads the font's engine for it, into the cache the widgets draw from.
    (void)QFontMetrics(fonts_.back()).horizontalAdvance(QStringLiteral("Zorvik 0123456789"));
    fonts_.pop_back();
    if (!fonts_.empty()) QTimer::singleShot(0, this, [this] { loadNext(); });
}

} // namespace zorvik::ui
