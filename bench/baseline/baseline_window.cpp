/*
 * Shows a window whose only changing state is the circle's left edge: a key press shifts it and
 * requests a repaint, and painting reads it back. The button and label are child widgets that draw
 * themselves.
 */
#include "baseline_window.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace zorvik::bench {

namespace {
// The title window's client area and its Exit button, in logical pixels.
constexpr QSize kClient(500, 174);
constexpr QRect kExitButton(456, 8, 41, 33);
constexpr QRect kLabel(88, 16, 137, 33);
constexpr int kCircleTop = 100, kCircleSize = 33, kShift = 33;
const QColor kBackground(0, 255, 0);
} // namespace

BaselineWindow::BaselineWindow()
    : circleLeft_(kShift) {
    setWindowTitle(QStringLiteral("Baseline"));
    setFixedSize(kClient);
    setFocusPolicy(Qt::StrongFocus);
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setGeometry(kExitButton);
    exit->setFocusPolicy(Qt::NoFocus); // keys go to the window, as on a level board
    QObject::connect(exit, &QPushButton::clicked, qApp, &QApplication::quit);
    auto* label = new QLabel(QStringLiteral("A bare Qt window"), this);
    label->setGeometry(kLabel);
    // Subtracting the window's own centre gives the top-left corner that centres it, so the size
    // must be fixed first. Without a screen the position is left alone.
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void BaselineWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::yellow);
    painter.drawEllipse(circleLeft_, kCircleTop, kCircleSize, kCircleSize);
}

void BaselineWindow::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // From the starting 33, a "4" gives 0 and a "6" gives 66.
    if (text == QStringLiteral("4"))
        circleLeft_ -= kShift;
    else if (text == QStringLiteral("6"))
        circleLeft_ += kShift;
    else {
        // An ignored key goes on to the parent widget, if there is one, and returning here avoids
        // a needless repaint.
        event->ignore();
        return;
    }
    update();
}

} // namespace zorvik::bench
