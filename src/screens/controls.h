#pragma once

#include "engine/pieces.h"
#include "toolkit/window.h"

#include <string_view>

// How the screens lay out their buttons, labels and text boxes.
namespace zorvik::screens {

inline constexpr Color kPink = Color::rgb(255, 128, 255);
inline constexpr Color kRed = Color::rgb(255, 0, 0);

inline ControlDesign button(std::string_view name, std::string_view caption, Box b, Color back,
                            int tab, ClickHandler onClick, Font font = {}, bool visible = true) {
    ControlDesign c;
    c.name = name;
    c.kind = ControlKind::Button;
    c.text = caption;
    c.left = int(b.left), c.top = int(b.top), c.width = b.width, c.height = b.height;
    c.back = back;
    c.font = font;
    c.visible = visible;
    c.tabIndex = tab;
    c.onClick = onClick;
    return c;
}

inline ControlDesign label(std::string_view name, std::string_view caption, Box b, Color fore,
                           Font font, int tab, bool visible = true) {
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

inline ControlDesign textBox(std::string_view name, std::string_view text, Box b, Font font,
                             int tab, bool multiLine) {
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

} // namespace zorvik::screens
