#include "ui/widgets/colors.h"

namespace zorvik::ui {

namespace {
// The desktop scheme's system colours that the game uses, by number.
QColor systemColor(std::uint8_t index, const QPalette& palette) {
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window (text box) background
    case 6:
        return QColor(64, 64, 64); // window frame: a dark grey on any scheme
    case 8:
        return palette.color(QPalette::WindowText);
    case 15:
        return palette.color(QPalette::Button);
    case 18:
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::WindowText);
    }
}
} // namespace

QColor toQColor(Color color, const QPalette& palette) {
    if (color.isSystem()) return systemColor(color.systemIndex(), palette);
    return QColor(color.red(), color.green(), color.blue());
}

} // namespace zorvik::ui
