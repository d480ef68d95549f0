/*
 * One function lays out the band, both for painting and for callers asking where it goes.
 */
#include "ui/front/paused_mark.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace zorvik::ui {

PausedBand pausedBand(const QRectF& client, QFont font) {
    // A client 200 pixels high gets a band from y 80 to 120 with 20 pixel letters; below a height
    // of 80 the letters stay at 8.
    const QRectF area(client.left(), client.center().y() - client.height() / 10, client.width(),
                      client.height() / 5);
    font.setBold(true);
    font.setPixelSize(std::max(8, int(area.height() * 0.5)));
    return {area, font, QCoreApplication::translate("GameWindow", "PAUSED")};
}

void PausedMark::paint(QPainter& painter, const QRectF& client) const {
    if (!on_) return;
    const PausedBand band = pausedBand(client, painter.font());
    painter.fillRect(band.area, QColor(0, 0, 0, 200));
    painter.setFont(band.font);
    painter.setPen(Qt::white);
    painter.drawText(band.area, Qt::AlignCenter, band.word);
}

} // namespace zorvik::ui
