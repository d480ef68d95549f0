#pragma once

#include <QIcon>
#include <QPainter>
#include <QRectF>

namespace zorvik::ui {

// The program's icon: the hero and a gem on a patch of board above a wall. Self-contained, so
// that it can be exported to image files as it stands; draws into any square.
void paintIcon(QPainter& painter, const QRectF& square);

// The icon rendered at the usual desktop sizes.
QIcon appIcon();

} // namespace zorvik::ui
