// What each window is to the player, as the designs say it for those who show and read them:
// the front end takes the levels, the alert and the title graphic from here and names no window.

#include "app/program.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {

namespace {
using W = WindowId;

// What one window's design has to declare; the first test compares the three fields after the id
// with the design.
struct Role {
    W id;
    WindowRole role;
    bool titleGraphic;
    const char* spokenName;
};
// The first test walks this table and not kAllWindows, so a new window is checked there only once
// it has a row here.
constexpr Role kRoles[] = {
    {W::Title, WindowRole::Screen, true, "Title"},
    {W::Select, WindowRole::Screen, false, "Select level and difficulty"},
    {W::Level1, WindowRole::Level, false, "Level 1"},
    {W::Level2, WindowRole::Level, false, "Level 2"},
    {W::Level3, WindowRole::Level, false, "Level 3"},
    {W::GameOver, WindowRole::Alert, false, "Game over"},
    {W::Settings, WindowRole::Screen, false, "Settings"},
};
} // namespace

TEST(WindowRoles, EachWindowIsAScreenALevelOrTheAlertWithItsSpokenName) {
    for (const Role& r : kRoles) {
        SCOPED_TRACE(std::string(windowName(r.id)));
        // The designs are held as pointers in the order given by index(), so the window's id picks
        // its entry.
        const WindowDesign& d = *windowDesigns()[std::size_t(index(r.id))];
        EXPECT_EQ(d.role, r.role);
        EXPECT_EQ(d.titleGraphic, r.titleGraphic);
        EXPECT_EQ(d.spokenName, r.spokenName);
    }
}

TEST(WindowRoles, ExactlyTheLevelsHaveLevelRulesAndEachRulesItsOwnWindow) {
    for (W id : kAllWindows) {
        SCOPED_TRACE(std::string(windowName(id)));
        const LevelRules* rules = levelRules(id);
        // Comparing the two truth values checks both directions: a level without rules fails, and
        // so does a screen or alert that has them.
        EXPECT_EQ(rules != nullptr,
                  windowDesigns()[std::size_t(index(id))]->role == WindowRole::Level);
        if (rules) {
            // Catches rules registered under another level's window, which the null check above
            // would let through.
            EXPECT_EQ(rules->window, id);
        }
    }
}

TEST(WindowRoles, OnlyTheSelectWindowsTextBoxesHaveSpokenNamesAndReadings) {
    struct Named {
        const char* control;
        const char* name;
        ControlReading reading;
    };
    // These names count only on the select window; the loop below pairs them with that window's
    // id.
    constexpr Named kNamed[] = {{"Text1", "Help", ControlReading::Text},
                                {"Text2", "Legend", ControlReading::Legend},
                                {"txt1", "Difficulty", ControlReading::AnnouncedText}};
    for (W id : kAllWindows)
        for (const ControlDesign& c : windowDesigns()[std::size_t(index(id))]->controls) {
            SCOPED_TRACE(std::string(windowName(id)) + "." + std::string(c.name));
            const Named* named = nullptr;
            // Needs both window and control name to match, so a "Text1" on another window is still
            // expected to have no spoken name.
            for (const Named& n : kNamed)
                if (id == W::Select && c.name == n.control) named = &n;
            EXPECT_EQ(c.spokenName, named ? named->name : "");
            // Text is also the expected reading of each control outside the table, so for "Text1"
            // only the spoken name sets it apart.
            EXPECT_EQ(c.reading, named ? named->reading : ControlReading::Text);
        }
}

} // namespace zorvik
