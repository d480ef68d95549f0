#include "ui/access/announcer.h"

namespace zorvik::ui {

Announcer::Announcer(QWidget& parent)
    : QWidget(&parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    setVisible(false);
}

void Announcer::announce(const QString& message) {
    // A notification is spoken when it comes on screen.
    setVisible(false);
    setAccessibleName(message);
    setVisible(true);
}

void Announcer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (!isHidden()) setVisible(false); // hidden with its window, not by itself
}

} // namespace zorvik::ui
