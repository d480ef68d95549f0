#include "ui/speech/announcer.h"

namespace zorvik::ui {

namespace {
void makeInvisible(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setGeometry(0, 0, 0, 0);
}
} // namespace

Announcer::Announcer(QWidget& parent)
    : QWidget(&parent)
    , notice_(new AnnouncementNotice(this))
    , interrupt_(*this) {
    makeInvisible(*this);
    makeInvisible(*notice_);
    notice_->setVisible(false);
}

void Announcer::announce(const QString& message) {
    // A notification is spoken when it comes on screen.
    last_ = message;
    interrupt_.interrupt();
    notice_->setVisible(false);
    notice_->setAccessibleName(message);
    notice_->setVisible(true);
}

void Announcer::repeat() {
    if (!last_.isEmpty()) announce(last_);
}

void Announcer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden with its window: the notification would come back on screen with it.
    notice_->setVisible(false);
    forget();
}

} // namespace zorvik::ui
