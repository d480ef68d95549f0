#pragma once

#include <QWidget>

namespace zorvik::bench {

// The yardstick for the whole-program figures: a bare Qt widgets window of the title window's
// size, with a green background, one circle, one push button and one label. Exit quits the
// program; a typed "4" or "6" moves the circle a step left or right.
class BaselineWindow final : public QWidget {
public:
    BaselineWindow();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int circleLeft_;
};

} // namespace zorvik::bench
