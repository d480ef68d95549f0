#pragma once

// A front end on a manual clock, and the player's hands and eyes: clicks on the real buttons,
// key events sent where Qt would send them, and pixels read from the rendered windows.

#include "app/program.h"
#include "level_route.h"
#include "ui/front/front_end.h"
#include "ui/front/time_source.h"
#include "ui/widgets/twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string_view>

namespace zorvik::test {

inline QColor rgb(Color c) {
    return QColor(c.red(), c.green(), c.blue());
}

// Counts a widget's paint events and the region they painted, once installed as its filter.
struct PaintCounter : QObject {
    int paints = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(e)->region();
        }
        return false;
    }
};

// Level 1 dying (it dies at the next tick of its death timer); with `level3Beside`, Level 3
// open beside it.
inline Game deadLevel1(bool level3Beside) {
    Game g = startProgram();
    g.click(WindowId::Title, "cmdStart");
    g.click(WindowId::Select, "cmdEasy");
    if (level3Beside) g.click(WindowId::Select, "cmdLevel3");
    g.open(WindowId::Level1);
    g.type(WindowId::Level1, u'8'); // from (500, 500) onto Barrier(64)
    return g;
}

class Desk : public ::testing::Test {
protected:
    void TearDown() override { frontEnd.reset(); }

    // Shows `game` as it stands; by default a fresh run on the title window. The windows
    // behave as on a desktop of `desktopKind`.
    void start(Game game = startProgram(), bool calm = false) {
        frontEnd.reset(); // the old one lets go of the clock before the new one takes it
        frontEnd = std::make_unique<ui::FrontEnd>(std::move(game), time, calm,
                                                  ui::Desktop::ofKind(desktopKind));
        settle();
    }

    const Game& game() const { return frontEnd->game(); }
    ui::GameWindow& window(WindowId id) const {
        ui::GameWindow* w = frontEnd->window(id);
        if (!w) throw std::runtime_error("window never shown");
        return *w;
    }
    bool onScreen(WindowId id) const { return frontEnd->window(id) && window(id).isVisible(); }

    // Lets Qt deliver what it has queued: activation, focus and paint events.
    static void settle() {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    void advanceBy(std::int64_t ms) {
        time.advanceBy(ms);
        settle();
    }

    QWidget& control(WindowId id, std::string_view name) const {
        const int c = game().window(id).design().controlIndex(name);
        if (c < 0) throw std::runtime_error("no such control");
        return *window(id).control(c);
    }
    void click(WindowId id, std::string_view button) {
        static_cast<QAbstractButton&>(control(id, button)).click();
        settle();
    }

    // A key press and release, sent to the widget that has the keyboard focus.
    void key(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier,
             bool autoRepeat = false) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "no widget has the keyboard focus";
        QKeyEvent press(QEvent::KeyPress, key, mods, text, autoRepeat);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text, autoRepeat);
        QApplication::sendEvent(target, &release);
        settle();
    }
    void typeDigit(char digit) { key(Qt::Key_0 + (digit - '0'), QString(QChar(digit))); }

    // The colour drawn at a point of a window's client area, in twips.
    QColor pixel(WindowId id, double leftTwips, double topTwips) const {
        const QImage image = window(id).grab().toImage();
        const double scale = image.devicePixelRatio() / ui::kTwipsPerPixel;
        return image.pixelColor(int(leftTwips * scale), int(topTwips * scale));
    }
    QColor pixelAtCentre(WindowId id, const Piece& p) const {
        return pixel(id, double(p.left) + p.width / 2.0, double(p.top) + p.height / 2.0);
    }
    const Piece& piece(WindowId id, int index) const {
        return game().window(id).live().pieces[std::size_t(index)];
    }

    // Title, Start, a difficulty, then a level button, each clicked on screen.
    void openLevel(std::string_view levelButton, std::string_view difficulty = "cmdEasy") {
        for (const Click& c : routeToLevel(levelButton, difficulty)) click(c.window, c.control);
    }

    ui::Desktop::Kind desktopKind = ui::Desktop::Kind::NoWindowManager;
    ui::ManualTime time;
    std::unique_ptr<ui::FrontEnd> frontEnd;
};

} // namespace zorvik::test
