#include "input_watch.h"

#include "ui/front/game_window.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace zorvik::testhost {

void InputWatch::watch(const ui::FrontEnd& frontEnd, const WatchedTime& time, Report report) {
    frontEnd_ = &frontEnd;
    time_ = &time;
    report_ = std::move(report);
}

bool InputWatch::notify(QObject* receiver, QEvent* event) {
    // Only what the window system delivers counts: events that Qt makes up on its own, or that
    // the front end sends itself, are not the driver's input.
    if (!frontEnd_ || !receiver->isWidgetType() || !event->spontaneous())
        return QApplication::notify(receiver, event);
    // Described first: handling a click can hide the very window it was made in.
    const std::vector<proof::LogEvent> events = describe(*static_cast<QWidget*>(receiver), *event);
    if (events.empty()) return QApplication::notify(receiver, event);
    const std::uint64_t requestsBefore = time_->requests();
    const bool handled = QApplication::notify(receiver, event);
    if (time_->requests() != requestsBefore)
        for (const proof::LogEvent& e : events) report_(proof::formatEvent(e));
    return handled;
}

std::vector<proof::LogEvent> InputWatch::describe(QWidget& receiver, const QEvent& event) const {
    auto* window = dynamic_cast<ui::GameWindow*>(receiver.window());
    if (!window) return {};
    const std::int64_t now = time_->now();
    const WindowId id = window->id();

    switch (event.type()) {
    case QEvent::KeyPress: {
        // The front end types a key press's text, one character at a time.
        std::vector<proof::LogEvent> typed;
        for (const QChar c : static_cast<const QKeyEvent&>(event).text())
            typed.push_back(proof::logEvent(now, Event::key(id, c.unicode())));
        return typed;
    }
    case QEvent::MouseButtonRelease: {
        if (static_cast<const QMouseEvent&>(event).button() != Qt::LeftButton) return {};
        const auto& controls = frontEnd_->game().window(id).design().controls;
        for (std::size_t i = 0; i < controls.size(); ++i)
            if (window->control(int(i)) == &receiver)
                return {proof::logEvent(now, Event::click(id, controls[i].name))};
        return {};
    }
    case QEvent::Close: {
        if (&receiver != window) return {};
        return {proof::logEvent(now, Event::closeRequest(id))};
    }
    default:
        return {};
    }
}

} // namespace zorvik::testhost
