#include "ui/widgets/fonts.h"

#include "ui/widgets/twips.h"

#include <cmath>

namespace zorvik::ui {

namespace {
struct Substitute {
    const char* designName;
    const char* installed;
};
constexpr Substitute kSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Black", "Lato Black"},
    {"AGaramond", "EB Garamond"},
    {"Myriad Roman", "Open Sans"},
};

constexpr double kTwipsPerPoint = 20.0;
constexpr double kPixelsPerPoint = kTwipsPerPoint / kTwipsPerPixel;
} // namespace

void installFontSubstitutes() {
    for (const Substitute& s : kSubstitutes)
        QFont::insertSubstitution(QString::fromLatin1(s.designName),
                                  QString::fromLatin1(s.installed));
}

QFont toQFont(const Font& font) {
    QFont f(QString::fromUtf8(font.family.data(), qsizetype(font.family.size())));
    f.setPixelSize(int(std::lround(font.points * kPixelsPerPoint)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

} // namespace zorvik::ui
