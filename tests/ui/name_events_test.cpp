// A screen reader is told a control's name once, when it changes: the game-over window's
// buttons come with their names, and no event repeats a name already told.

#include "listening.h"
#include "ui/widgets/controls.h"

namespace zorvik::test {

namespace {
using W = WindowId;

QString nameOf(QWidget& widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

class NameEventsTest : public Listening {
protected:
    // Level 1 dead, the game-over window opened by the death tick, and only the events of
    // that opening kept.
    void openGameOver() {
        start(deadLevel1(false));
        events.told.clear();
        advanceBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
    }
};

TEST_F(NameEventsTest, TheGameOverButtonsTellEachNameOnceWhenTheWindowOpens) {
    openGameOver();
    for (const char* button : {"cmdExit", "cmdRetry", "cmdExit2"}) {
        SCOPED_TRACE(button);
        QWidget& b = control(W::GameOver, button);
        EXPECT_EQ(events.told[&b], QStringList{nameOf(b)});
        EXPECT_FALSE(nameOf(b).isEmpty());
    }
}

TEST_F(NameEventsTest, ACaptionThatChangesTellsTheNewNameOnce) {
    openGameOver();
    const WindowDesign& design = game().window(W::GameOver).design();
    const ControlDesign& retryDesign =
        design.controls[std::size_t(design.controlIndex("cmdRetry"))];
    QWidget& retry = control(W::GameOver, "cmdRetry");
    for (const char* caption : {"TRY AGAIN", "RETRY LEVEL"}) {
        SCOPED_TRACE(caption);
        events.told.clear();
        ui::showControlState(retry, retryDesign, ControlState{true, caption});
        ui::showControlState(retry, retryDesign, ControlState{true, caption});
        EXPECT_EQ(events.told[&retry], QStringList{QString::fromLatin1(caption)});
    }
}

// The select window's difficulty echo is told as it changes. When the window is made anew
// with the echo blank (a level closed it), or comes back as it was hidden (Back to Title),
// there is nothing to tell: neither a blank nor the old echo again.
TEST_F(NameEventsTest, TheDifficultyEchoIsAnnouncedWhenChosenAndNotWhenTheWindowComesBack) {
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdEasy");
    EXPECT_EQ(events.notified, QStringList{"Easy!"});

    events.notified.clear();
    click(W::Select, "cmdBack");
    click(W::Title, "cmdStart");
    EXPECT_EQ(events.notified, QStringList{}) << "hidden and shown again";

    click(W::Select, "cmdLevel1");
    typeDigit('8'); // onto the barrier above the start
    advanceBy(100);
    click(W::GameOver, "cmdExit"); // EXIT TO TITLE
    events.notified.clear();
    click(W::Title, "cmdStart");
    ASSERT_EQ(game()
                  .window(W::Select)
                  .live()
                  .controls[std::size_t(game().window(W::Select).design().controlIndex("txt1"))]
                  .text,
              "");
    EXPECT_EQ(events.notified, QStringList{}) << "made anew";
}

} // namespace zorvik::test
