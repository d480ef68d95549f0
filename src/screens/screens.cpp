/*
 * Describes the title, select, game-over and settings windows as data: size, colours, controls and
 * the handler behind each button. Small helpers fill in one control each, a make function
 * assembles a window from them, and a public accessor builds that window on first call and keeps
 * it. Behaviour stays out of here, since buttons and close requests only carry pointers to
 * functions in nav.
 */
#include "screens/screens.h"

#include "app/navigation.h"
#include "engine/pieces.h"

namespace zorvik::screens {

namespace {
// Shared across windows: pink backs Start, Insane and EXIT TO TITLE, so changing it here recolours
// all three.
constexpr Color kPink = Color::rgb(255, 128, 255);
// Serves both as text colour, for the two select headings and GAME OVER, and as the back colour of
// the Hard button.
constexpr Color kRed = Color::rgb(255, 0, 0);

// The visible flag comes after the font, so a button that starts hidden has to pass a font as
// well; the level buttons pass {} for the default one.
ControlDesign button(std::string_view name, std::string_view caption, Box b, Color back, int tab,
                     ClickHandler onClick, Font font = {}, bool visible = true) {
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.text = caption;
    // Left and top are cut to whole numbers, while width and height are passed on as the Box holds
    // them.
    c.left = int(b.left), c.top = int(b.top), c.width = b.width, c.height = b.height;
    c.back = back;
    c.font = font;
    c.visible = visible;
    c.tabIndex = tab;
    c.onClick = onClick;
    return c;
}

// Takes a fore colour where a button takes a back colour, and has no click handler. The back
// colour keeps the ControlDesign default.
ControlDesign label(std::string_view name, std::string_view caption, Box b, Color fore, Font font,
                    int tab, bool visible = true) {
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::Label;
    c.text = caption;
    c.left = int(b.left), c.top = int(b.top), c.width = b.width, c.height = b.height;
    c.fore = fore;
    c.font = font;
    c.visible = visible;
    c.tabIndex = tab;
    return c;
}

// Has no visible parameter, so a text box keeps the default visibility of ControlDesign.
ControlDesign textBox(std::string_view name, std::string_view text, Box b, Font font, int tab,
                      bool multiLine) {
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::TextBox;
    c.text = text;
    c.left = int(b.left), c.top = int(b.top), c.width = b.width, c.height = b.height;
    c.back = Color::system(5); // the window colour of text boxes
    c.font = font;
    c.tabIndex = tab;
    c.multiLine = multiLine;
    return c;
}

constexpr Font kBoldLabel{"MS Sans Serif", 8.25, true, false};
constexpr Font kGaramondButton{"AGaramond", 8.25, false, false};
constexpr Font kGaramondBold{"AGaramond", 15.75, true, false};

// The two buttons sit at the right edge: Exit ends at 6840 + 615 = 7455, which leaves 45 of the
// client width of 7500.
WindowDesign makeTitle() {
    WindowDesign d;
    d.id = WindowId::Title;
    d.caption = "Zorvik";
    d.clientWidth = 7500;
    d.clientHeight = 2610;
    d.background = Color::rgb(255, 192, 128);
    d.icon = true;
    // The last number of each control is its tab index. It is set apart from the list position, so
    // reordering a list does not change the tab order.
    d.controls = {
        button("cmdStart", "Start", {6120, 120, 615, 495}, kPink, 0, &nav::titleStart),
        button("cmdExit", "Exit", {6840, 120, 615, 495}, Color::rgb(255, 255, 128), 1,
               &nav::titleExit),
        label("Label1", "by Team Zorvik", {1320, 240, 2055, 495}, system_color::buttonText,
              {"Myriad Roman", 12, true, true}, 2),
    };
    d.onCloseRequest = &nav::titleCloseRequest;
    return d;
}

// Lays out the help text, a legend of sample pieces, the difficulty buttons and the level buttons
// from left to right. The LEVEL SELECT heading and its three buttons start hidden, while the
// difficulty column is visible from the start.
WindowDesign makeSelect() {
    WindowDesign d;
    d.id = WindowId::Select;
    d.caption = "Zorvik";
    d.clientWidth = 9165;
    d.clientHeight = 3450;
    d.background = Color::rgb(192, 255, 192);
    d.icon = true;
    // Rows in the button columns are 600 apart, with Tops near 480, 1080, 1680 and 2280, and txt1
    // follows at 2880. A button is 495 high, which leaves a gap of about 105. Here the tab numbers
    // clearly differ from list order: cmdLevel1 comes late in the list but has tab index 1.
    d.controls = {
        textBox("Text1", kHelpText, {120, 105, 3255, 2595}, {"Arial Black", 8.25, true, true}, 0,
                true),
        button("cmdBack", "Back to Title", {120, 2730, 1215, 495}, Color::rgb(255, 128, 128), 2,
               &nav::selectBack),
        textBox("Text2", kLegendText, {4200, 240, 1215, 2655}, {"MS Sans Serif", 8.25, false, true},
                3, true),
        label("Label2", "DIFFICULTY SELECT", {5520, 105, 2055, 255}, kRed, kBoldLabel, 11),
        button("cmdEasy", "Easy", {5760, 480, 1215, 495}, Color::rgb(128, 128, 255), 7,
               &nav::selectEasy),
        button("cmdModerate", "Moderate", {5775, 1080, 1215, 495}, Color::rgb(0, 255, 0), 8,
               &nav::selectModerate),
        button("cmdHard", "Hard", {5775, 1680, 1215, 495}, kRed, 9, &nav::selectHard),
        button("cmdInsane", "Insane", {5760, 2280, 1215, 495}, kPink, 12, &nav::selectInsane),
        textBox("txt1", "", {5760, 2880, 1215, 495}, {}, 10, false),
        label("Label1", "LEVEL SELECT", {7440, 105, 1455, 255}, kRed, kBoldLabel, 5, false),
        button("cmdLevel1", "Level 1", {7440, 480, 1215, 495}, Color::rgb(255, 192, 128), 1,
               &nav::selectLevel1, {}, false),
        button("cmdLevel2", "Level 2", {7440, 1080, 1215, 495}, Color::rgb(255, 255, 128), 4,
               &nav::selectLevel2, {}, false),
        button("cmdLevel3", "Level 3", {7440, 1680, 1215, 495}, Color::rgb(128, 255, 255), 6,
               &nav::selectLevel3, {}, false),
    };
    // The legend's sample pieces: pictures only, nothing moves or tests them.
    d.pieces = {
        hero({3600, 120, 495, 495}),
        googa("imgGooga2", {3600, 720, 495, 495}),
        gem("imgGem7", {3600, 1320, 495, 495}),
        door({3600, 1920, 495, 495}, true),
        barrier(24, {3600, 2520, 495, 495}),
    };
    // Holds indices into the pieces list above, one for each of the five samples, so a piece added
    // there needs its index added here.
    d.drawOrder = {0, 1, 2, 3, 4};
    return d;
}

// The three buttons lead to the title, to another try or out of the game. EXIT TO TITLE has tab
// index 0 and RETRY LEVEL 1, while EXIT GAME comes after Label1 with 3.
WindowDesign makeGameOver() {
    WindowDesign d;
    d.id = WindowId::GameOver;
    d.caption = "Zorvik";
    d.clientWidth = 4680;
    d.clientHeight = 3195;
    d.background = system_color::buttonFace;
    d.closeBox = true;
    d.controls = {
        label("Label2", "ZORVIK", {1560, 240, 1455, 495}, Color::rgb(255, 255, 0), kGaramondBold,
              4),
        label("Label1", "GAME OVER", {840, 600, 3495, 495}, kRed,
              {"MS Sans Serif", 24, true, false}, 2),
        label("Label3", "Back Luck", {1680, 1320, 1695, 495}, Color::rgb(255, 128, 0),
              kGaramondBold, 5),
        button("cmdExit", "EXIT TO TITLE", {720, 1800, 1575, 495}, kPink, 0,
               &nav::gameOverExitToTitle, kGaramondButton),
        button("cmdRetry", "RETRY LEVEL", {2520, 1800, 1575, 495}, Color::rgb(128, 128, 255), 1,
               &nav::gameOverRetry, kGaramondButton),
        button("cmdExit2", "EXIT GAME", {1800, 2520, 1215, 495}, Color::rgb(128, 255, 128), 3,
               &nav::gameOverExitGame, kGaramondButton),
    };
    d.onCloseRequest = &nav::gameOverCloseRequest;
    return d;
}

// Sets neither caption, controls nor a close handler, so those keep the defaults of WindowDesign.
WindowDesign makeSettingsHolder() {
    WindowDesign d;
    d.id = WindowId::Settings;
    d.clientWidth = 4680;
    d.clientHeight = 480;
    d.background = system_color::buttonFace;
    d.closeBox = true;
    return d;
}
} // namespace

// The function-local static is built on the first call, and later calls return the same object, so
// callers may hold on to the reference while the program runs. The three accessors below work the
// same way.
const WindowDesign& title() {
    static const WindowDesign d = makeTitle();
    return d;
}
const WindowDesign& select() {
    static const WindowDesign d = makeSelect();
    return d;
}
const WindowDesign& gameOver() {
    static const WindowDesign d = makeGameOver();
    return d;
}
const WindowDesign& settingsHolder() {
    static const WindowDesign d = makeSettingsHolder();
    return d;
}

} // namespace zorvik::screens
