#include "ui/speech/announcer.h"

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
    last_ = message;
    setVisible(false);
    setAccessibleName(message);
    setVisible(true);
}

void Announcer::repeat() {
    if (!last_.isEmpty()) announce(last_);
}

void Announcer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (isHidden()) return;
    // Hidden with its window, not by itself.
    setVisible(false);
    forget();
}

} // namespace zorvik::ui
