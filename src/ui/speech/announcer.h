#pragma once

#include "ui/speech/speech_interrupt.h"

#include <QWidget>

namespace zorvik::ui {

// The notification that an Announcer shows with each message as its name.
class AnnouncementNotice final : public QWidget {
public:
    using QWidget::QWidget;
};

// Tells a screen reader a short message at once, wherever the keyboard focus is: an empty,
// invisible notification that comes on screen with the message as its name, after the
// screen reader was told to stop what it was saying (a newer message replaces an older one).
// The notification stands in a status bar, which is the announcer itself, since a screen
// reader names a notification's kind before its message anywhere else (Orca: "notification",
// 0.94 s at its default rate).
class Announcer final : public QWidget {
public:
    explicit Announcer(QWidget& parent);
    void announce(const QString& message);
    // Says the last message again; nothing when there is none.
    void repeat();
    // A window opened afresh has nothing to say again, though it never left the screen.
    void forget() { last_.clear(); }

protected:
    // A window that comes back would show its last message again, and a screen reader would
    // speak it again: the message goes with the window.
    void hideEvent(QHideEvent* event) override;

private:
    AnnouncementNotice* notice_;
    SpeechInterrupt interrupt_;
    QString last_;
};

} // namespace zorvik::ui
