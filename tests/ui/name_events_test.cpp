// A screen reader is told a control's name once, when it changes: the game-over window's
// buttons come with their names, and no event repeats a name already told.

#include "desk.h"
#include "ui/widgets/controls.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <map>

namespace zorvik::test {

namespace {
using W = WindowId;

// Every NameChanged event, with the name it told, per object; and what every notification
// that came on screen said (a screen reader speaks a notification as it shows).
struct NameEvents {
    std::map<QObject*, QStringList> told;
    QStringList notified;

    static NameEvents*& current() {
        static NameEvents* events = nullptr;
        return events;
    }
    static void record(QAccessibleEvent* event) {
        if (!current()) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        if (event->type() == QAccessible::ObjectShow && iface &&
            iface->role() == QAccessible::Notification)
            current()->notified.push_back(iface->text(QAccessible::Name));
        if (event->type() != QAccessible::NameChanged) return;
        current()->told[event->object()].push_back(iface ? iface->text(QAccessible::Name)
                                                         : QString());
    }
};

// Qt hands its events on only while assistive technology is active, which the off-screen
// platform never reports of itself: it is switched on as Qt's own tests do.
QPlatformAccessibility* platformAccessibility() {
    QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
    return platform ? platform->accessibility() : nullptr;
}

QString nameOf(QWidget& widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}
} // namespace

class NameEventsTest : public Desk {
protected:
    void SetUp() override {
        if (!platformAccessibility()) GTEST_SKIP() << "this Qt platform has no accessibility";
        NameEvents::current() = &events;
        QAccessible::installUpdateHandler(&NameEvents::record);
        platformAccessibility()->setActive(true);
    }
    void TearDown() override {
        if (platformAccessibility()) {
            platformAccessibility()->setActive(false);
            QAccessible::installUpdateHandler(nullptr);
            NameEvents::current() = nullptr;
        }
        Desk::TearDown();
    }

    // Level 1 dead, the game-over window opened by the death tick, and only the events of
    // that opening kept.
    void openGameOver() {
        start(deadLevel1(false));
        events.told.clear();
        stepBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
    }

    NameEvents events;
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
    stepBy(100);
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
