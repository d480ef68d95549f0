// Writes the program's icon into a hicolor icon theme tree at build time, so that the desktop
// menu shows the very drawing that the game's windows carry: the scalable SVG and one PNG per
// fixed size, all painted by paintIcon.
//
//     zorvik_export_icon <theme directory>

#include "ui/widgets/icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {
constexpr char kIconName[] = "zorvik";
constexpr int kPngSizes[] = {16, 32, 48, 64, 128, 256};
// The SVG's own size in user units; the icon is drawn on a 64-unit grid, so 64 keeps its
// coordinates whole.
constexpr int kSvgSide = 64;

QString appsDirectory(const QString& theme, const QString& size) {
    const QString dir = theme + QStringLiteral("/%1/apps").arg(size);
    return QDir().mkpath(dir) ? dir : QString();
}

bool writePng(const QString& theme, int side) {
    const QString dir = appsDirectory(theme, QStringLiteral("%1x%1").arg(side));
    if (dir.isEmpty()) return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    zorvik::ui::paintIcon(painter, QRectF(0, 0, side, side));
    painter.end();
    return image.save(dir + QStringLiteral("/%1.png").arg(QLatin1String(kIconName)), "PNG");
}

bool writeSvg(const QString& theme) {
    const QString dir = appsDirectory(theme, QStringLiteral("scalable"));
    if (dir.isEmpty()) return false;
    QSvgGenerator svg;
    svg.setFileName(dir + QStringLiteral("/%1.svg").arg(QLatin1String(kIconName)));
    svg.setSize(QSize(kSvgSide, kSvgSide));
    svg.setViewBox(QRect(0, 0, kSvgSide, kSvgSide));
    svg.setTitle(QStringLiteral("Zorvik"));
    svg.setDescription(QStringLiteral("The Zorvik icon: the hero and a gem above a wall"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    zorvik::ui::paintIcon(painter, QRectF(0, 0, kSvgSide, kSvgSide));
    return painter.end();
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: zorvik_export_icon <theme directory>\n", stderr);
        return 2;
    }
    // Runs inside the build, where there may be no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString theme = QString::fromLocal8Bit(argv[1]);
    bool ok = writeSvg(theme);
    for (int side : kPngSizes) ok = writePng(theme, side) && ok;
    if (!ok) std::fprintf(stderr, "zorvik_export_icon: cannot write the icons under %s\n", argv[1]);
    return ok ? 0 : 1;
}
