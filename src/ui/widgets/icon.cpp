#include "ui/widgets/icon.h"

#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace zorvik::ui {

namespace {
// Drawn on a 64-unit grid.
constexpr double kGrid = 64;
// The window icon's sizes, all drawn when the first window is made: window managers show 16 to
// 64, and a launcher shows the installed icon, so no larger size is worth a quarter of a
// megabyte on every window and most of the drawing at start-up.
constexpr int kSizes[] = {16, 32, 48, 64, 128};
} // namespace

void paintIcon(QPainter& painter, const QRectF& square) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double side = std::min(square.width(), square.height());
    painter.translate(square.center().x() - side / 2, square.center().y() - side / 2);
    painter.scale(side / kGrid, side / kGrid);

    painter.setPen(QPen(QColor(0, 100, 0), 3));
    painter.setBrush(QColor(0, 230, 0));
    painter.drawRoundedRect(QRectF(2.5, 2.5, 59, 59), 11, 11);

    painter.setPen(QPen(QColor(48, 48, 150), 2.5));
    painter.setBrush(QColor(128, 128, 255));
    painter.drawRect(QRectF(9, 45, 46, 11));

    painter.setPen(QPen(QColor(220, 0, 0), 3));
    painter.setBrush(QColor(255, 255, 0));
    painter.drawEllipse(QPointF(22, 24), 12.5, 12.5);

    QPainterPath gem;
    gem.moveTo(47, 8);
    gem.lineTo(57, 20);
    gem.lineTo(47, 32);
    gem.lineTo(37, 20);
    gem.closeSubpath();
    painter.setPen(QPen(QColor(200, 0, 90), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(255, 128, 255));
    painter.drawPath(gem);

    painter.restore();
}

QIcon appIcon() {
    QIcon icon;
    for (int size : kSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paintIcon(painter, QRectF(0, 0, size, size));
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace zorvik::ui
