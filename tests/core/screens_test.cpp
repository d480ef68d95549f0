/*
 * Compares the designs of the title, select, game-over and settings windows with expected values,
 * and the select window once more as it stands after a click on Start. For three of the windows
 * the expected controls are written as text tables: listing() turns a table into rows with the
 * help of cellsOf() and fontOf(), and expectControls() finds each row's control by name and
 * compares the fields. Longer texts are compared on their own, built from lines() and blanks() so
 * that each blank and line break counts.
 */
#include "engine/palette.h"
#include "play.h"
#include "screens/game_over.h"
#include "screens/select.h"
#include "screens/settings.h"
#include "screens/title.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;
using K = ControlKind;

constexpr Color kButtonText = system_color::buttonText;

// A window's controls as its design listing shows them, one row per control: the colour is the
// back colour of a button and the fore colour of a label, as a stored value in the listing's
// hex notation; every other fore colour is the button text colour. A text in parentheses names
// a text checked on its own: "(help)" and "(legend)" the select window's texts, "(credit)" any
// credit line.
struct Row {
    std::string name;
    ControlKind kind;
    int left, top, width, height;
    std::optional<Color> colour;
    Font font;
    std::string family; // keeps the font family's text alive
    bool shown;
    int tab;
    std::string text;
};

// Splits one table line at its bars and trims the blanks round each cell. The closing bar adds no
// cell, because getline finds nothing after it: "| cmdExit | button |" first gives "", "cmdExit"
// and "button", and the empty one in front is then dropped.
std::vector<std::string> cellsOf(const std::string& line) {
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, '|');) {
        const auto first = cell.find_first_not_of(' ');
        const auto last = cell.find_last_not_of(' ');
        // A cell of blanks only has no first character to cut from, and substr would throw on
        // npos, so it becomes an empty string. The text cell of txt1 is such a case.
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    cells.erase(cells.begin()); // before the first bar
    return cells;
}

// Reads the font cell from its end, since the family may have several words: "Myriad Roman 12 bold
// italic" loses italic and bold, then gives 12 points, and what is left is "Myriad Roman". The
// cell must therefore hold a size. The family is appended to the caller's string, which has to be
// empty on entry, and is not set in the returned Font.
Font fontOf(const std::string& text, std::string& family) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    Font f;
    while (words.back() == "bold" || words.back() == "italic") {
        (words.back() == "bold" ? f.bold : f.italic) = true;
        words.pop_back();
    }
    f.points = std::stod(words.back());
    words.pop_back();
    for (const std::string& w : words) family += (family.empty() ? "" : " ") + w;
    return f;
}

// Turns a table into rows in the order of its lines. Numbers, kinds and cell positions are read
// with calls that throw on bad input, so a slip in a table ends the test instead of passing as a
// default value.
std::vector<Row> listing(std::string_view table) {
    static const std::map<std::string, ControlKind> kinds{
        {"button", K::Button}, {"label", K::Label}, {"text box", K::TextBox}};
    std::vector<Row> rows;
    // The braces matter: with round brackets alone this would declare a function that takes a
    // string named table.
    std::istringstream lines{std::string(table)};
    for (std::string line; std::getline(lines, line);) {
        // Passes over lines without a bar, such as the empty one after the opening bracket, the
        // dashed rule and the heading. A control whose name starts with "Control" would be skipped
        // as well.
        if (line.find('|') == std::string::npos || line.find("---") != std::string::npos ||
            line.find("| Control") != std::string::npos)
            continue;
        const auto c = cellsOf(line);
        Row r;
        r.name = c.at(0);
        r.kind = kinds.at(c.at(1));
        r.left = std::stoi(c.at(2)), r.top = std::stoi(c.at(3));
        r.width = std::stoi(c.at(4)), r.height = std::stoi(c.at(5));
        // A dash leaves the colour empty. Otherwise the two characters "&H" are cut off and the
        // rest is read as hex, so "&H0080FFFF" becomes 0x0080FFFF. The unsigned conversion is
        // needed for values such as &H80000012, which do not fit a signed 32-bit number.
        if (c.at(6) != "-")
            r.colour = Color{std::uint32_t(std::stoul(c.at(6).substr(2), nullptr, 16))};
        r.font = fontOf(c.at(7), r.family);
        r.shown = c.at(8) == "yes";
        r.tab = std::stoi(c.at(9));
        // The text is the eleventh cell; a row that ends after the tab number counts as having no
        // text.
        r.text = c.size() > 10 ? c.at(10) : "";
        rows.push_back(std::move(r));
    }
    return rows;
}

// Matches controls by name, so their order in the design is not checked. The count is compared
// first: with distinct names in the table, equal counts and a hit for each row leave no room for
// an unlisted control. A failed ASSERT leaves only this function, and the calling test goes on.
void expectControls(const WindowDesign& d, std::string_view table) {
    const std::vector<Row> rows = listing(table);
    ASSERT_EQ(d.controls.size(), rows.size()) << windowName(d.id);
    for (const Row& r : rows) {
        const int i = d.controlIndex(r.name);
        // Stops before a negative index is converted to an unsigned one and used on the controls.
        ASSERT_GE(i, 0) << r.name;
        const ControlDesign& c = d.controls[std::size_t(i)];
        EXPECT_EQ(c.kind, r.kind) << r.name;
        if (r.text == "(help)") {
            EXPECT_EQ(c.text, screens::kHelpText) << r.name;
        } else if (r.text == "(legend)") {
            EXPECT_EQ(c.text, screens::kLegendText) << r.name;
        } else if (r.text == "(credit)") {
            EXPECT_FALSE(c.text.empty()) << r.name;
        } else {
            EXPECT_EQ(c.text, r.text) << r.name;
        }
        EXPECT_EQ(c.left, r.left) << r.name;
        EXPECT_EQ(c.top, r.top) << r.name;
        EXPECT_EQ(c.width, r.width) << r.name;
        EXPECT_EQ(c.height, r.height) << r.name;
        // The colour column says nothing about the back of labels and text boxes, so theirs is
        // left unchecked.
        if (r.kind == K::Button) {
            EXPECT_EQ(c.back, r.colour) << r.name;
        }
        EXPECT_EQ(c.fore, r.kind == K::Label ? r.colour : kButtonText) << r.name;
        EXPECT_EQ(c.font.family, r.family) << r.name;
        EXPECT_EQ(c.font.points, r.font.points) << r.name;
        EXPECT_EQ(c.font.bold, r.font.bold) << r.name;
        EXPECT_EQ(c.font.italic, r.font.italic) << r.name;
        EXPECT_EQ(c.visible, r.shown) << r.name;
        EXPECT_EQ(c.tabIndex, r.tab) << r.name;
        // Buttons alone take the focus and have a click handler; the text boxes and labels have a
        // tab number but must do neither.
        EXPECT_EQ(c.canTakeFocus(), r.kind == K::Button) << r.name;
        EXPECT_EQ(c.onClick != nullptr, r.kind == K::Button) << r.name;
    }
}

// Ends each line with a carriage return and a line feed, the last one included, so an expected
// text also closes with a line break.
std::string lines(std::initializer_list<std::string> each) {
    std::string text;
    for (const std::string& line : each) text += line + "\r\n";
    return text;
}
// Gives a run of n blanks, which must not be negative because the count is converted to an
// unsigned size.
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
    // The settings window has an empty caption in its design because nothing has been chosen yet:
    // the tempo tests write the difficulty word into that caption.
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
        // None of these windows runs on time, loading or keys, so what happens in them starts from
        // their buttons.
        EXPECT_TRUE(c.design.timers.empty()) << name;
        EXPECT_EQ(c.design.onLoad, nullptr) << name;
        EXPECT_EQ(c.design.onKey, nullptr) << name;
    }
    // The game-over window's design colour must never pass for a death marker.
    for (int marker : {5, 6, 8})
        EXPECT_NE(screens::gameOver().background, kPalette[std::size_t(marker)]);
}

// clang-format off
TEST(ScreenDesigns, TitleWindowControls) {
    expectControls(screens::title(), R"(
| Control  | Kind   | Left | Top | Width | Height | Colour     | Font                        | Shown | Tab | Text     |
|----------|--------|------|-----|-------|--------|------------|-----------------------------|-------|-----|----------|
| cmdStart | button | 6120 | 120 | 615   | 495    | &H00FF80FF | MS Sans Serif 8.25          | yes   | 0   | Start    |
| cmdExit  | button | 6840 | 120 | 615   | 495    | &H0080FFFF | MS Sans Serif 8.25          | yes   | 1   | Exit     |
| Label1   | label  | 1320 | 240 | 2055  | 495    | &H80000012 | Myriad Roman 12 bold italic | yes   | 2   | (credit) |
)");
}

TEST(ScreenDesigns, SelectWindowControls) {
    // The four rows with "no" under Shown are the level column, the same controls that
    // AFreshSelectWindowShowsNoLevelColumn expects to be missing.
    expectControls(screens::select(), R"(
| Control     | Kind     | Left | Top  | Width | Height | Colour     | Font                         | Shown | Tab | Text              |
|-------------|----------|------|------|-------|--------|------------|------------------------------|-------|-----|-------------------|
| Text1       | text box | 120  | 105  | 3255  | 2595   | -          | Arial Black 8.25 bold italic | yes   | 0   | (help)            |
| cmdBack     | button   | 120  | 2730 | 1215  | 495    | &H008080FF | MS Sans Serif 8.25           | yes   | 2   | Back to Title     |
| Text2       | text box | 4200 | 240  | 1215  | 2655   | -          | MS Sans Serif 8.25 italic    | yes   | 3   | (legend)          |
| Label2      | label    | 5520 | 105  | 2055  | 255    | &H000000FF | MS Sans Serif 8.25 bold      | yes   | 11  | DIFFICULTY SELECT |
| cmdEasy     | button   | 5760 | 480  | 1215  | 495    | &H00FF8080 | MS Sans Serif 8.25           | yes   | 7   | Easy              |
| cmdModerate | button   | 5775 | 1080 | 1215  | 495    | &H0000FF00 | MS Sans Serif 8.25           | yes   | 8   | Moderate          |
| cmdHard     | button   | 5775 | 1680 | 1215  | 495    | &H000000FF | MS Sans Serif 8.25           | yes   | 9   | Hard              |
| cmdInsane   | button   | 5760 | 2280 | 1215  | 495    | &H00FF80FF | MS Sans Serif 8.25           | yes   | 12  | Insane            |
| txt1        | text box | 5760 | 2880 | 1215  | 495    | -          | MS Sans Serif 8.25           | yes   | 10  |                   |
| Label1      | label    | 7440 | 105  | 1455  | 255    | &H000000FF | MS Sans Serif 8.25 bold      | no    | 5   | LEVEL SELECT      |
| cmdLevel1   | button   | 7440 | 480  | 1215  | 495    | &H0080C0FF | MS Sans Serif 8.25           | no    | 1   | Level 1           |
| cmdLevel2   | button   | 7440 | 1080 | 1215  | 495    | &H0080FFFF | MS Sans Serif 8.25           | no    | 4   | Level 2           |
| cmdLevel3   | button   | 7440 | 1680 | 1215  | 495    | &H00FFFF80 | MS Sans Serif 8.25           | no    | 6   | Level 3           |
)");
    const WindowDesign& d = screens::select();
    // The table has no column for this property. The help and the legend hold line breaks and need
    // it, while txt1 is a single line.
    EXPECT_TRUE(d.controls[std::size_t(d.controlIndex("Text1"))].multiLine);
    EXPECT_TRUE(d.controls[std::size_t(d.controlIndex("Text2"))].multiLine);
    EXPECT_FALSE(d.controls[std::size_t(d.controlIndex("txt1"))].multiLine);
}

TEST(ScreenDesigns, GameOverWindowControls) {
    expectControls(screens::gameOver(), R"(
| Control  | Kind   | Left | Top  | Width | Height | Colour     | Font                  | Shown | Tab | Text          |
|----------|--------|------|------|-------|--------|------------|-----------------------|-------|-----|---------------|
| Label2   | label  | 1560 | 240  | 1455  | 495    | &H0000FFFF | AGaramond 15.75 bold  | yes   | 4   | ZORVIK        |
| Label1   | label  | 840  | 600  | 3495  | 495    | &H000000FF | MS Sans Serif 24 bold | yes   | 2   | GAME OVER     |
| Label3   | label  | 1680 | 1320 | 1695  | 495    | &H000080FF | AGaramond 15.75 bold  | yes   | 5   | Back Luck     |
| cmdExit  | button | 720  | 1800 | 1575  | 495    | &H00FF80FF | AGaramond 8.25        | yes   | 0   | EXIT TO TITLE |
| cmdRetry | button | 2520 | 1800 | 1575  | 495    | &H00FF8080 | AGaramond 8.25        | yes   | 1   | RETRY LEVEL   |
| cmdExit2 | button | 1800 | 2520 | 1215  | 495    | &H0080FF80 | AGaramond 8.25        | yes   | 3   | EXIT GAME     |
)");
}
// clang-format on

TEST(ScreenDesigns, LegendSamplePiecesLookLikeTheirKinds) {
    struct Sample {
        const char* name;
        // The samples form one column, 600 apart from 120 to 2520, so only the top differs; left
        // and size are the same for all five.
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
    // The loop uses the piece's index on the samples too, so the counts must agree before it
    // starts. Unlike the controls, pieces are compared by position, and their order in the design
    // counts.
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
        // On a level the door stays hidden until the gems are gone; here it has to be visible from
        // the start.
        EXPECT_TRUE(p.visible) << s.name << ": the sample door is shown";
    }
}

TEST(ScreenTexts, HelpAndLegendReproduceEveryBlankAndLineBreak) {
    // The blank at the end of most lines is part of the text, and the two lines without one are as
    // deliberate as the rest.
    EXPECT_EQ(screens::kHelpText,
              lines({"To play Zorvik make sure ", "you have numlock on. You ",
                     "use the num keys 8, 4, 6, 2 ", "for movement. Move around ",
                     "and collect the purple gems ", "then go for the orange door to ",
                     "finish a level. Don't touch ", "the walls or you will die.",
                     "Don't touch the red doors ", "either"}));
    // A name stands on every third of the 13 lines, in the order of the five sample pieces from
    // top to bottom; the lines between hold only blanks. Their lengths vary between 18 and 25, and
    // Gem and Wall have a blank in front.
    EXPECT_EQ(screens::kLegendText, lines({"Your Guy", blanks(25), blanks(21), "Googa" + blanks(14),
                                           blanks(25), blanks(25), " Gem" + blanks(16), blanks(25),
                                           blanks(18), "Door", blanks(25), blanks(25), " Wall"}));
}

TEST(ScreenState, AFreshSelectWindowShowsNoLevelColumn) {
    Play play;
    play.click(W::Title, "cmdStart");
    std::vector<std::string> shown;
    // Walks the design's controls in their own order, so the expected names follow the order of
    // the design and not the tab numbers.
    for (const ControlDesign& c : screens::select().controls)
        if (play.controlVisible(W::Select, c.name)) shown.emplace_back(c.name);
    EXPECT_EQ(shown, (std::vector<std::string>{"Text1", "cmdBack", "Text2", "Label2", "cmdEasy",
                                               "cmdModerate", "cmdHard", "cmdInsane", "txt1"}));
    EXPECT_EQ(play.control(W::Select, "txt1"), "");
    EXPECT_EQ(play.control(W::Select, "Text1"), screens::kHelpText);
    EXPECT_EQ(play.window(W::Select).live().pieces, screens::select().pieces);
}

} // namespace zorvik::test
