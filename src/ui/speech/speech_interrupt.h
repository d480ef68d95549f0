#pragma once

#include <QWidget>

#include <array>

namespace zorvik::ui {

// A mark that the interrupt points a screen reader at: no name and a role that is not spoken.
class InterruptMark final : public QWidget {
public:
    using QWidget::QWidget;
};

// Stops whatever a screen reader is still saying, or has yet to say, so that the next
// announcement is heard at once instead of behind the ones before it. Orca 43 speaks
// notifications one after another, each to its end, and stops its speech only for a key press
// or when the focused widget's active descendant changes. Qt 6.4 does not pass that change on
// to AT-SPI, so it is sent here on Qt's own connection to the accessibility bus: the focus's
// active descendant becomes one of two empty marks in turn (a new one each time, or Orca would
// ignore it), which have nothing to say. Nothing where no accessibility bus is connected.
class SpeechInterrupt {
public:
    // The marks are children of `holder`, apart from any widget that takes the focus.
    explicit SpeechInterrupt(QWidget& holder);
    void interrupt();

private:
    std::array<InterruptMark*, 2> marks_{};
    std::size_t next_ = 0;
};

} // namespace zorvik::ui
