/*
 * Sorts key presses into commands, offered first to the player key table, and UTF-16 codes passed
 * on one at a time.
 */
#include "ui/front/window_keys.h"

#include <QKeyEvent>

namespace zorvik::ui {

namespace {
bool isCursorMove(PlayerCommand c) {
    return c == PlayerCommand::CursorUp || c == PlayerCommand::CursorDown ||
           c == PlayerCommand::CursorLeft || c == PlayerCommand::CursorRight;
}
} // namespace

std::vector<char16_t> WindowKeys::typedCodes(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) return {u'\r'};
    const QString text = event.text();
    // Code units, not characters: one outside the basic plane gives two codes, and a key without
    // text, such as Shift, gives none.
    return std::vector<char16_t>(text.utf16(), text.utf16() + text.size());
}

bool WindowKeys::tookCommand(const QKeyEvent& event) const {
    // Elsewhere the same letters stay plain typing.
    if (design_.role != WindowRole::Level) return false;
    const std::optional<PlayerCommand> command = playerCommand(event);
    if (!command) return false;
    // A held key says its answer once; only the reading cursor runs on with it.
    if (event.isAutoRepeat() && !isCursorMove(*command)) return true;
    // A command refused here counts as not taken.
    return events_.command(id_, *command);
}

void WindowKeys::type(const std::vector<char16_t>& codes) const {
    for (char16_t code : codes) events_.type(id_, code);
}

} // namespace zorvik::ui
