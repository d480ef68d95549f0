#pragma once

#include <QWidget>

namespace zorvik::ui {

// Tells a screen reader a short message at once, wherever the keyboard focus is: an empty,
// invisible notification that comes on screen with the message as its name.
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
    QString last_;
};

} // namespace zorvik::ui
