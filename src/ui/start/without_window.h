#pragma once

#include <QString>

#include <cstdio>
#include <functional>

namespace zorvik::ui {

// What the program prints when it opens no window (the help, a refused command line, a display
// that cannot be reached), in the player's language: `text` is made once the translation is
// in, written to `to`, and `status` returned.
int printWithoutWindow(std::FILE* to, const std::function<QString()>& text, int status);

} // namespace zorvik::ui
