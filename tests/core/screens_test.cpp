#include "engine/palette.h"
#include "play.h"
#include "screens/game_over.h"
#include "screens/select.h"
#include "screens/settings.h"
#include "screens/title.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using K = ControlKind;

constexpr Font kDefault{"MS Sans Serif", 8.25, false, false};
constexpr Color kButtonText = system_color::buttonText;

struct Expected {
    const char* name;
    ControlKind kind;
    std::string_view text;
    int left, top, width, height;
    std::optional<Color> back; // buttons
    std::optional<Color> fore; // labels
    Font font;
    bool visible;
    int tab;
};

void expectControls(const WindowDesign& d, const std::vector<Expected>& expected) {
    ASSERT_EQ(d.controls.size(), expected.size()) << windowName(d.id);
    for (const Expected& e : expected) {
        const int i = d.controlIndex(e.name);
        ASSERT_GE(i, 0) << e.name;
        const ControlDesign& c = d.controls[std::size_t(i)];
        EXPECT_EQ(c.kind, e.kind) << e.name;
        EXPECT_EQ(c.text, e.text) << e.name;
        EXPECT_EQ(c.left, e.left) << e.name;
        EXPECT_EQ(c.top, e.top) << e.name;
        EXPECT_EQ(c.width, e.width) << e.name;
        EXPECT_EQ(c.height, e.height) << e.name;
        if (e.back) {
            EXPECT_EQ(c.back, *e.back) << e.name;
        }
        EXPECT_EQ(c.fore, e.fore.value_or(kButtonText)) << e.name;
        EXPECT_EQ(c.font.family, e.font.family) << e.name;
        EXPECT_EQ(c.font.points, e.font.points) << e.name;
        EXPECT_EQ(c.font.bold, e.font.bold) << e.name;
        EXPECT_EQ(c.font.italic, e.font.italic) << e.name;
        EXPECT_EQ(c.visible, e.visible) << e.name;
        EXPECT_EQ(c.tabIndex, e.tab) << e.name;
        EXPECT_EQ(c.canTakeFocus(), e.kind == K::Button) << e.name;
        EXPECT_EQ(c.onClick != nullptr, e.kind == K::Button) << e.name;
    }
}

std::string lines(std::initializer_list<std::string> each) {
    std::string text;
    for (const std::string& line : each) text += line + "\r\n";
    return text;
}
std::string blanks(int n) {
    return std::string(std::size_t(n), ' ');
}
} // namespace

TEST(ScreenDesigns, WindowsHaveTheirCaptionsSizesColoursAndFrames) {
    struct Case {
        const WindowDesign& design;
        WindowId id;
        std::string_view caption;
        int width, height;
        Color background;
        bool closeBox, icon;
    };
    const Case cases[] = {
        {screens::title(), W::Title, "Zorvik", 7500, 2610, Color{0x0080C0FF}, false, true},
        {screens::select(), W::Select, "Zorvik", 9165, 3450, Color{0x00C0FFC0}, false, true},
        {screens::gameOver(), W::GameOver, "Zorvik", 4680, 3195, system_color::buttonFace, true,
         false},
        {screens::settings(), W::Settings, "", 4680, 480, system_color::buttonFace, true, false},
    };
    for (const Case& c : cases) {
        const std::string name(windowName(c.id));
        EXPECT_EQ(c.design.id, c.id) << name;
        EXPECT_EQ(c.design.caption, c.caption) << name;
        EXPECT_EQ(c.design.clientWidth, c.width) << name;
        EXPECT_EQ(c.design.clientHeight, c.height) << name;
        EXPECT_EQ(c.design.background, c.background) << name;
        EXPECT_EQ(c.design.closeBox, c.closeBox) << name;
        EXPECT_EQ(c.design.icon, c.icon) << name;
        EXPECT_TRUE(c.design.timers.empty()) << name;
        EXPECT_EQ(c.design.onLoad, nullptr) << name;
        EXPECT_EQ(c.design.onKey, nullptr) << name;
    }
    // The game-over window's design colour must never pass for a death marker.
    for (int marker : {5, 6, 8})
        EXPECT_NE(screens::gameOver().background, kPalette[std::size_t(marker)]);
}

TEST(ScreenDesigns, TitleWindowControls) {
    expectControls(screens::title(), {
                                         {"cmdStart",
                                          K::Button,
                                          "Start",
                                          6120,
                                          120,
                                          615,
                                          495,
                                          Color{0x00FF80FF},
                                          {},
                                          kDefault,
                                          true,
                                          0},
                                         {"cmdExit",
                                          K::Button,
                                          "Exit",
                                          6840,
                                          120,
                                          615,
                                          495,
                                          Color{0x0080FFFF},
                                          {},
                                          kDefault,
                                          true,
                                          1},
                                         {"Label1",
                                          K::Label,
                                          screens::title().controls[2].text,
                                          1320,
                                          240,
                                          2055,
                                          495,
                                          {},
                                          {},
                                          {"Myriad Roman", 12, true, true},
                                          true,
                                          2},
                                     });
    EXPECT_FALSE(screens::title().controls[2].text.empty()) << "a credit line";
}

TEST(ScreenDesigns, SelectWindowControls) {
    constexpr Color red{0x000000FF};
    constexpr Font bold{"MS Sans Serif", 8.25, true, false};
    expectControls(
        screens::select(),
        {
            {"Text1",
             K::TextBox,
             screens::kHelpText,
             120,
             105,
             3255,
             2595,
             {},
             {},
             {"Arial Black", 8.25, true, true},
             true,
             0},
            {"cmdBack",
             K::Button,
             "Back to Title",
             120,
             2730,
             1215,
             495,
             Color{0x008080FF},
             {},
             kDefault,
             true,
             2},
            {"Text2",
             K::TextBox,
             screens::kLegendText,
             4200,
             240,
             1215,
             2655,
             {},
             {},
             {"MS Sans Serif", 8.25, false, true},
             true,
             3},
            {"Label2",
             K::Label,
             "DIFFICULTY SELECT",
             5520,
             105,
             2055,
             255,
             {},
             red,
             bold,
             true,
             11},
            {"cmdEasy",
             K::Button,
             "Easy",
             5760,
             480,
             1215,
             495,
             Color{0x00FF8080},
             {},
             kDefault,
             true,
             7},
            {"cmdModerate",
             K::Button,
             "Moderate",
             5775,
             1080,
             1215,
             495,
             Color{0x0000FF00},
             {},
             kDefault,
             true,
             8},
            {"cmdHard",
             K::Button,
             "Hard",
             5775,
             1680,
             1215,
             495,
             Color{0x000000FF},
             {},
             kDefault,
             true,
             9},
            {"cmdInsane",
             K::Button,
             "Insane",
             5760,
             2280,
             1215,
             495,
             Color{0x00FF80FF},
             {},
             kDefault,
             true,
             12},
            {"txt1", K::TextBox, "", 5760, 2880, 1215, 495, {}, {}, kDefault, true, 10},
            {"Label1", K::Label, "LEVEL SELECT", 7440, 105, 1455, 255, {}, red, bold, false, 5},
            {"cmdLevel1",
             K::Button,
             "Level 1",
             7440,
             480,
             1215,
             495,
             Color{0x0080C0FF},
             {},
             kDefault,
             false,
             1},
            {"cmdLevel2",
             K::Button,
             "Level 2",
             7440,
             1080,
             1215,
             495,
             Color{0x0080FFFF},
             {},
             kDefault,
             false,
             4},
            {"cmdLevel3",
             K::Button,
             "Level 3",
             7440,
             1680,
             1215,
             495,
             Color{0x00FFFF80},
             {},
             kDefault,
             false,
             6},
        });
    const WindowDesign& d = screens::select();
    EXPECT_TRUE(d.controls[std::size_t(d.controlIndex("Text1"))].multiLine);
    EXPECT_TRUE(d.controls[std::size_t(d.controlIndex("Text2"))].multiLine);
    EXPECT_FALSE(d.controls[std::size_t(d.controlIndex("txt1"))].multiLine);
}

TEST(ScreenDesigns, GameOverWindowControls) {
    constexpr Font garamondBold{"AGaramond", 15.75, true, false};
    constexpr Font garamond{"AGaramond", 8.25, false, false};
    expectControls(screens::gameOver(), {
                                            {"Label2",
                                             K::Label,
                                             "ZORVIK",
                                             1560,
                                             240,
                                             1455,
                                             495,
                                             {},
                                             Color{0x0000FFFF},
                                             garamondBold,
                                             true,
                                             4},
                                            {"Label1",
                                             K::Label,
                                             "GAME OVER",
                                             840,
                                             600,
                                             3495,
                                             495,
                                             {},
                                             Color{0x000000FF},
                                             {"MS Sans Serif", 24, true, false},
                                             true,
                                             2},
                                            {"Label3",
                                             K::Label,
                                             "Back Luck",
                                             1680,
                                             1320,
                                             1695,
                                             495,
                                             {},
                                             Color{0x000080FF},
                                             garamondBold,
                                             true,
                                             5},
                                            {"cmdExit",
                                             K::Button,
                                             "EXIT TO TITLE",
                                             720,
                                             1800,
                                             1575,
                                             495,
                                             Color{0x00FF80FF},
                                             {},
                                             garamond,
                                             true,
                                             0},
                                            {"cmdRetry",
                                             K::Button,
                                             "RETRY LEVEL",
                                             2520,
                                             1800,
                                             1575,
                                             495,
                                             Color{0x00FF8080},
                                             {},
                                             garamond,
                                             true,
                                             1},
                                            {"cmdExit2",
                                             K::Button,
                                             "EXIT GAME",
                                             1800,
                                             2520,
                                             1215,
                                             495,
                                             Color{0x0080FF80},
                                             {},
                                             garamond,
                                             true,
                                             3},
                                        });
}

TEST(ScreenDesigns, LegendSamplePiecesLookLikeTheirKinds) {
    struct Sample {
        const char* name;
        float top;
        Outline outline;
        Color fill;
    };
    const Sample samples[] = {
        {"imgZor", 120, Outline::Circle, Color{0x0000FFFF}},
        {"imgGooga2", 720, Outline::Circle, Color{0x80000006}},
        {"imgGem7", 1320, Outline::RoundedRectangle, Color{0x00FF80FF}},
        {"imgDoor", 1920, Outline::Rectangle, Color{0x000080FF}},
        {"Barrier(24)", 2520, Outline::Rectangle, Color{0x00FF8080}},
    };
    const std::vector<Piece>& pieces = screens::select().pieces;
    ASSERT_EQ(pieces.size(), std::size(samples));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        const Sample& s = samples[i];
        EXPECT_EQ(p.name, s.name);
        EXPECT_EQ(p.left, 3600.0f) << s.name;
        EXPECT_EQ(p.top, s.top) << s.name;
        EXPECT_EQ(p.width, 495) << s.name;
        EXPECT_EQ(p.height, 495) << s.name;
        EXPECT_EQ(p.outline, s.outline) << s.name;
        EXPECT_EQ(p.fill, s.fill) << s.name;
        EXPECT_TRUE(p.visible) << s.name << ": the sample door is shown";
    }
}

TEST(ScreenTexts, HelpAndLegendReproduceEveryBlankAndLineBreak) {
    EXPECT_EQ(screens::kHelpText,
              lines({"To play Zorvik make sure ", "you have numlock on. You ",
                     "use the num keys 8, 4, 6, 2 ", "for movement. Move around ",
                     "and collect the purple gems ", "then go for the orange door to ",
                     "finish a level. Don't touch ", "the walls or you will die.",
                     "Don't touch the red doors ", "either"}));
    EXPECT_EQ(screens::kLegendText, lines({"Your Guy", blanks(25), blanks(21), "Googa" + blanks(14),
                                           blanks(25), blanks(25), " Gem" + blanks(16), blanks(25),
                                           blanks(18), "Door", blanks(25), blanks(25), " Wall"}));
}

TEST(ScreenState, AFreshSelectWindowShowsNoLevelColumn) {
    Play play;
    play.click(W::Title, "cmdStart");
    std::vector<std::string> shown;
    for (const ControlDesign& c : screens::select().controls)
        if (play.controlVisible(W::Select, c.name)) shown.emplace_back(c.name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Text1", "cmdBack", "Text2", "Label2", "cmdEasy",
                                               "cmdModerate", "cmdHard", "cmdInsane", "txt1"}));
    EXPECT_EQ(play.control(W::Select, "txt1"), "");
    EXPECT_EQ(play.control(W::Select, "Text1"), screens::kHelpText);
    EXPECT_EQ(play.window(W::Select).live().pieces, screens::select().pieces);
}

} // namespace zorvik::test
