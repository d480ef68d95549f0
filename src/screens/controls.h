#pragma once

#include "engine/pieces.h"
#include "toolkit/window.h"

#include <string_view>

// How the screens lay out their buttons, labels and text boxes.
namespace zorvik::screens {

inline constexpr Color kPink = Color::rgb(255, 128, 255);
inline constexpr Color kRed = Color::rgb(255, 0, 0);

// What every control has: its name and kind, its caption or text, its place, font and tab
// index, and whether it shows.
inline ControlDesign placed(std::string_view name, ControlKind kind, std::string_view text, Box b,
                            Font font, int tab, bool visible = true) {
    ControlDesign c;
    c.name = name;
    c.kind = kind;
    c.text = text;
    c.left = int(b.left), c.top = int(b.top), c.width = b.width, c.height = b.height;
    c.font = font;
    c.visible = visible;
    c.tabIndex = tab;
    return c;
}

inline ControlDesign button(std::string_view name, std::string_view caption, Box b, Color back,
                            int tab, ClickHandler onClick, Font font = {}, bool visible = true) {
    ControlDesign c = placed(name, ControlKind::Button, caption, b, font, tab, visible);
    c.back = back;
    c.onClick = onClick;
    return c;
}

inline ControlDesign label(std::string_view name, std::string_view caption, Box b, Color fore,
                           Font font, int tab, bool visible = true) {
    ControlDesign c = placed(name, ControlKind::Label, caption, b, font, tab, visible);
    c.fore = fore;
    return c;
}

// A control as a screen reader reads it: under `name` where it shows no caption, and `reading`.
inline ControlDesign spoken(ControlDesign c, std::string_view name, ControlReading reading) {
    c.spokenName = name;
    c.reading = reading;
    return c;
}

inline ControlDesign textBox(std::string_view name, std::string_view text, Box b, Font font,
                             int tab, bool multiLine) {
    ControlDesign c = placed(name, ControlKind::TextBox, text, b, font, tab);
    c.back = Color::system(5); // the window colour of text boxes
    c.multiLine = multiLine;
    return c;
}

} // namespace zorvik::screens
