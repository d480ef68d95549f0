#pragma once

#include <QString>

#include <span>
#include <string_view>

namespace zorvik::ui {

// A text that the core holds as the design wrote it (a caption, a control's text, a name a
// screen reader reads), as the player reads or hears it: in the player's language where the
// game has one, else unchanged. The core keeps comparing and logging its own English.
QString designText(std::string_view text);

// Every text of the designs, and those the screens' handlers write into a control, exactly as
// the core holds them; the translation tools read them from here.
std::span<const char* const> designTexts();

} // namespace zorvik::ui
