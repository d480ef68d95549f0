// What assistive technologies find in the windows: roles and names, the named text boxes and
// the board that holds a level window's focus (the Tab order, which never reaches the bare
// window, is the focus tests'). Events cannot be watched here (the off-screen platform has no
// accessibility bridge): the screen reader test in tests/e2e listens to them on a real bus.

#include "desk.h"
#include "levels/level1/level1.h"
#include "toolkit/cell.h"
#include "ui/speech/board_reader.h"

#include <QAccessible>
#include <QAccessibleInterface>

#include <functional>

namespace zorvik::test {

namespace {
using W = WindowId;

QAccessibleInterface& accessibleOf(QObject& object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&object);
    if (!iface) throw std::runtime_error("no accessible interface");
    return *iface;
}
std::string textOf(QObject& object, QAccessible::Text t) {
    return accessibleOf(object).text(t).toStdString();
}
std::vector<QAccessibleInterface*> withRole(QAccessibleInterface& root, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < root.childCount(); ++i) {
        QAccessibleInterface* child = root.child(i);
        if (!child) continue;
        if (child->role() == role) found.push_back(child);
        const std::vector<QAccessibleInterface*> below = withRole(*child, role);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
} // namespace

class Accessibility : public Desk {
protected:
    void dieOnLevel1() {
        openLevel("cmdLevel1");
        typeDigit('8'); // from (500, 500) onto Barrier(64)
        advanceBy(100);
    }
};

TEST_F(Accessibility, EachWindowIsAFrameNamedForItsScreenAndGameOverIsAnAlert) {
    struct Case {
        W id;
        std::function<void()> route;
        QAccessible::Role role;
        std::string name;
        QString caption;
    };
    const std::vector<Case> cases{
        {W::Title, [] {}, QAccessible::Window, "Zorvik, Title", "Zorvik"},
        {W::Select, [&] { click(W::Title, "cmdStart"); }, QAccessible::Window,
         "Zorvik, Select level and difficulty", "Zorvik"},
        {W::Level1, [&] { openLevel("cmdLevel1"); }, QAccessible::Window, "Level 1", "Level 1"},
        {W::Level3, [&] { openLevel("cmdLevel3"); }, QAccessible::Window, "Level 3", "Level 3"},
        {W::GameOver, [&] { dieOnLevel1(); }, QAccessible::AlertMessage, "Zorvik, Game over",
         "Zorvik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(windowName(c.id).data());
        start();
        c.route();
        EXPECT_EQ(accessibleOf(window(c.id)).role(), c.role);
        EXPECT_EQ(textOf(window(c.id), QAccessible::Name), c.name);
        EXPECT_EQ(window(c.id).windowTitle(), c.caption) << "the caption stays the design's";
    }
}

TEST_F(Accessibility, TheSelectWindowsTextBoxesAreNamedAndTheLegendDescribesItsSamples) {
    start();
    click(W::Title, "cmdStart");
    EXPECT_EQ(textOf(control(W::Select, "Text1"), QAccessible::Name), "Help");
    EXPECT_EQ(textOf(control(W::Select, "Text2"), QAccessible::Name), "Legend");
    EXPECT_EQ(textOf(control(W::Select, "txt1"), QAccessible::Name), "Difficulty");
    EXPECT_EQ(textOf(control(W::Select, "Text2"), QAccessible::Description),
              "Your Guy: yellow circle. Googa: dark circle. Gem: pink rounded square. "
              "Door: orange square. Wall: blue square.");
}

// Tab never reaches a text box, so a window's text boxes are its description, which a screen
// reader reads whole when the window opens.
TEST_F(Accessibility, AWindowsDescriptionIsItsTextBoxesWholeWithTheDifficultyOnceChosen) {
    const std::string help =
        "To play Zorvik make sure you have numlock on. You use the num keys 8, 4, 6, 2 for "
        "movement. Move around and collect the purple gems then go for the orange door to finish "
        "a level. Don't touch the walls or you will die. Don't touch the red doors either.";
    const std::string legend = "Your Guy: yellow circle. Googa: dark circle. Gem: pink rounded "
                               "square. Door: orange square. Wall: blue square.";
    struct Case {
        const char* what;
        std::function<void()> route;
        W id;
        std::string description;
    };
    const std::vector<Case> cases{
        {"the title has no text box", [] {}, W::Title, ""},
        {"no difficulty chosen yet", [&] { click(W::Title, "cmdStart"); }, W::Select,
         help + " " + legend},
        {"a difficulty chosen",
         [&] {
             click(W::Title, "cmdStart");
             click(W::Select, "cmdHard");
         },
         W::Select, help + " " + legend + " Difficulty: Hard!"},
        {"the level window has only its board", [&] { openLevel("cmdLevel1"); }, W::Level1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        c.route();
        EXPECT_EQ(textOf(window(c.id), QAccessible::Description), c.description);
    }
}

// Orca says a notification's kind before its message ("notification", 0.94 s) except in a
// status bar; and the marks that the announcer points Orca at, to stop what it is saying, have
// nothing to say themselves.
TEST_F(Accessibility, AnnouncementsStandInAStatusBarBesideMarksThatSayNothing) {
    const std::vector<std::pair<W, std::function<void()>>> windows{
        {W::Select, [&] { click(W::Title, "cmdStart"); }},
        {W::Level1, [&] { openLevel("cmdLevel1"); }},
    };
    for (const auto& [id, route] : windows) {
        SCOPED_TRACE(windowName(id).data());
        start();
        route();
        const auto notices = withRole(accessibleOf(window(id)), QAccessible::Notification);
        ASSERT_EQ(notices.size(), 1u);
        ASSERT_TRUE(notices[0]->parent());
        EXPECT_EQ(notices[0]->parent()->role(), QAccessible::StatusBar);
        const auto marks = withRole(*notices[0]->parent(), QAccessible::Whitespace);
        EXPECT_EQ(marks.size(), 2u) << "a new mark each time, in turn";
        for (QAccessibleInterface* mark : marks) {
            EXPECT_EQ(mark->text(QAccessible::Name), QString());
            EXPECT_FALSE(mark->state().focusable);
        }
    }
}

TEST_F(Accessibility, ALevelWindowsFocusIsItsBoardWhichTellsWhereTheHeroIs) {
    start();
    openLevel("cmdLevel1");
    QWidget* board = QApplication::focusWidget();
    ASSERT_TRUE(dynamic_cast<ui::BoardReader*>(board)) << "the level window's focus is its board";
    EXPECT_EQ(accessibleOf(*board).role(), QAccessible::Canvas);
    EXPECT_EQ(textOf(*board, QAccessible::Name), "Board");
    EXPECT_EQ(textOf(*board, QAccessible::Description),
              "Row 2, column 2. up wall, down gem, left wall, right wall. 5 gems left.");
    typeDigit('2'); // the keys still reach the game: onto the gem below
    EXPECT_EQ(textOf(*board, QAccessible::Description),
              "Row 3, column 2. up nothing, down wall, left wall, right nothing. 4 gems left.");
}

TEST_F(Accessibility, TheBoardSaysHowManyGemsAreLeftDownToNone) {
    // Level 1 with only the gem below the hero's start left on the board.
    Game g = startProgram();
    test::openLevel(g, W::Level1);
    const Piece& hero = g.window(W::Level1).live().pieces[std::size_t(level1::hero)];
    for (int gem = level1::gem1; gem <= level1::gem5; ++gem) {
        Piece& p = g.piece(W::Level1, gem);
        p.visible = p.left == hero.left && p.top == hero.top + kCell;
    }
    start(std::move(g));
    QWidget* board = QApplication::focusWidget();
    ASSERT_TRUE(board);
    EXPECT_EQ(textOf(*board, QAccessible::Description),
              "Row 2, column 2. up wall, down gem, left wall, right wall. 1 gem left.");
    typeDigit('2');
    EXPECT_EQ(textOf(*board, QAccessible::Description),
              "Row 3, column 2. up nothing, down wall, left wall, right nothing. 0 gems left.");
}

} // namespace zorvik::test
