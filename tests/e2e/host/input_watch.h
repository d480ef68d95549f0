#pragma once

#include "proof/log.h"
#include "ui/front/front_end.h"
#include "watched_time.h"

#include <QApplication>

#include <functional>
#include <string>
#include <vector>

namespace zorvik::testhost {

// The host's application object. It sees every input event that the game's windows get from
// the window system and, once the event has been handled, reports it as an input-log line if
// the front end handed it to the game. So the driver knows that its real keystroke or click
// has arrived and been played before it moves the clock on.
class InputWatch final : public QApplication {
public:
    using Report = std::function<void(const std::string& line)>;

    InputWatch(int& argc, char** argv)
        : QApplication(argc, argv) {}

    void watch(const ui::FrontEnd& frontEnd, const WatchedTime& time, Report report);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // What the event would be in an input log; nothing for events the game never gets.
    std::vector<proof::LogEvent> describe(QWidget& receiver, const QEvent& event) const;

    const ui::FrontEnd* frontEnd_ = nullptr;
    const WatchedTime* time_ = nullptr;
    Report report_;
};

} // namespace zorvik::testhost
