#include "ui/widgets/fonts.h"

#include "ui/widgets/twips.h"

#include <cmath>
#include <string_view>

namespace zorvik::ui {

namespace {
// The design's fonts are not installed; these stand in for them. Fonts are asked for by the
// stand-in's own name: for a family it does not have, Qt first asks fontconfig for a sorted
// list of fallbacks, which on a desktop with many fonts costs more than the rest of the start.
struct StandIn {
    const char* designName;
    const char* installed;
};
constexpr StandIn kStandIns[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial Black", "Lato Black"},
    {"AGaramond", "EB Garamond"},
    {"Myriad Roman", "Open Sans"},
};

constexpr double kTwipsPerPoint = 20.0;
constexpr double kPixelsPerPoint = kTwipsPerPoint / kTwipsPerPixel;

QString installedFamily(std::string_view designName) {
    for (const StandIn& s : kStandIns)
        if (designName == s.designName) return QString::fromLatin1(s.installed);
    return QString::fromUtf8(designName.data(), qsizetype(designName.size()));
}
} // namespace

QFont toQFont(const Font& font) {
    QFont f(installedFamily(font.family));
    f.setPixelSize(int(std::lround(font.points * kPixelsPerPoint)));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

} // namespace zorvik::ui
