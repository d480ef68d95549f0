#include "ui/front/paused_mark.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace zorvik::ui {

void PausedMark::paint(QPainter& painter, const QRectF& client) const {
    if (!on_) return;
    const QRectF band(client.left(), client.center().y() - client.height() / 10, client.width(),
                      client.height() / 5);
    painter.fillRect(band, QColor(0, 0, 0, 200));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(std::max(8, int(band.height() * 0.5)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(band, Qt::AlignCenter, QCoreApplication::translate("GameWindow", "PAUSED"));
}

} // namespace zorvik::ui
