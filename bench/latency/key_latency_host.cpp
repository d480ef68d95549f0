// Key-to-frame latency of the game's own front end, and of the baseline window for comparison.
// A host holds the same widgets as the shipped program, posts key presses to the window that
// has the keyboard focus, and times each one from its arrival (the moment Qt delivers it) to
// the end of the first repaint after it, flush to the display included. The game keeps its
// real clock, so its timers tick and repaint in between as they do in play.
//
// usage: key_latency_host zorvik|baseline STEPS
// prints each step's latency in microseconds, one per line.

#include "baseline_window.h"
#include "prepared_games.h"
#include "ui/front/front_end.h"
#include "ui/front/time_source.h"
#include "ui/widgets/fonts.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Fails the run instead of hanging when a key never leads to a frame.
constexpr int kFrameTimeoutMs = 5000;

class KeyToFrame final : public QObject {
public:
    // Types `first` once, then `cycle` over and over.
    KeyToFrame(QWidget& window, std::u16string_view first, std::u16string_view cycle, int steps)
        : window_(window)
        , first_(first)
        , cycle_(cycle)
        , steps_(steps) {
        qApp->installEventFilter(this);
        timeout_.setSingleShot(true);
        QObject::connect(&timeout_, &QTimer::timeout, [] {
            std::fputs("key_latency_host: a key led to no frame\n", stderr);
            QCoreApplication::exit(1);
        });
    }

    void start() { scheduleKey(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !arrival_) arrival_ = Clock::now();
        if (event->type() != QEvent::UpdateRequest || receiver != &window_ || !arrival_)
            return false;
        // Paint and flush now, so that the time taken after them is the frame's end.
        receiver->event(event);
        const auto latency = Clock::now() - *arrival_;
        arrival_.reset();
        timeout_.stop();
        latencies_.push_back(std::chrono::duration_cast<std::chrono::microseconds>(latency));
        if (int(latencies_.size()) == steps_)
            finish();
        else
            scheduleKey();
        return true;
    }

private:
    // 10 to 29 ms apart, in a fixed irregular pattern, so the keys fall on every phase of the
    // game's timers.
    void scheduleKey() {
        seed_ = seed_ * 1103515245u + 12345u;
        QTimer::singleShot(10 + int((seed_ >> 16) % 20), Qt::PreciseTimer, this, [this] {
            const char16_t key = sent_ < first_.size()
                                     ? first_[sent_]
                                     : cycle_[(sent_ - first_.size()) % cycle_.size()];
            ++sent_;
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window_;
            const QString text(QChar{key});
            QCoreApplication::postEvent(
                target,
                new QKeyEvent(QEvent::KeyPress, Qt::Key_0 + (key - u'0'), Qt::NoModifier, text));
            timeout_.start(kFrameTimeoutMs);
        });
    }

    void finish() {
        for (auto l : latencies_) std::printf("%lld\n", static_cast<long long>(l.count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    QWidget& window_;
    std::u16string_view first_, cycle_;
    int steps_;
    std::size_t sent_ = 0;
    std::uint32_t seed_ = 1;
    std::optional<Clock::time_point> arrival_;
    std::vector<std::chrono::microseconds> latencies_;
    QTimer timeout_;
};

// Starts measuring once the window is on screen and has the keyboard.
void whenReady(QWidget& window, KeyToFrame& measure) {
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [&window, &measure, poll] {
        if (!window.isVisible() || !window.isActiveWindow()) {
            window.activateWindow();
            return;
        }
        poll->stop();
        measure.start();
    });
    poll->start(50);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: key_latency_host zorvik|baseline STEPS\n", stderr);
        return 2;
    }
    const std::string_view program = argv[1];
    const int steps = std::atoi(argv[2]);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    if (program == "baseline") {
        zorvik::bench::BaselineWindow window;
        window.show();
        KeyToFrame measure(window, u"", u"46", steps);
        whenReady(window, measure);
        return QApplication::exec();
    }
    if (program != "zorvik") return 2;

    // Level 3 on "insane", where the most timers tick. From its starting cell the hero steps
    // down once and then back and forth between two free cells that no Googa reaches.
    zorvik::ui::RealTime time;
    zorvik::ui::FrontEnd frontEnd(zorvik::bench::openLevel(zorvik::WindowId::Level3, "cmdInsane"),
                                  time);
    QWidget* window = frontEnd.window(zorvik::WindowId::Level3);
    if (!window) return 1;
    KeyToFrame measure(*window, u"2", u"46", steps);
    whenReady(*window, measure);
    return QApplication::exec();
}
