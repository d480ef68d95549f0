#include "ui/front/player_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>

namespace zorvik::ui {

namespace {
using C = PlayerCommand;

// The letters are the keys' own and stay as they are in every language; the words are translated.
// clang-format off
constexpr PlayerKey kPlayerKeys[] = {
    {{Qt::Key_W, 0},             C::Position,    "W",      QT_TRANSLATE_NOOP("PlayerKeys", "where you are")},
    {{Qt::Key_A, 0},             C::Around,      "A",      QT_TRANSLATE_NOOP("PlayerKeys", "all four sides")},
    {{Qt::Key_G, 0},             C::GemsLeft,    "G",      QT_TRANSLATE_NOOP("PlayerKeys", "gems left")},
    {{Qt::Key_O, 0},             C::Googas,      "O",      QT_TRANSLATE_NOOP("PlayerKeys", "the Googas")},
    {{Qt::Key_D, 0},             C::Door,        "D",      QT_TRANSLATE_NOOP("PlayerKeys", "the door")},
    {{Qt::Key_R, 0},             C::Repeat,      "R",      QT_TRANSLATE_NOOP("PlayerKeys", "say again")},
    {{Qt::Key_P, Qt::Key_Pause}, C::Pause,       "P",      QT_TRANSLATE_NOOP("PlayerKeys", "pause or resume")},
    {{Qt::Key_Minus, 0},         C::Slower,      QT_TRANSLATE_NOOP("PlayerKeys", "minus"),  QT_TRANSLATE_NOOP("PlayerKeys", "slower")},
    {{Qt::Key_Plus, Qt::Key_Equal}, C::Faster,   QT_TRANSLATE_NOOP("PlayerKeys", "plus"),   QT_TRANSLATE_NOOP("PlayerKeys", "faster")},
    {{Qt::Key_S, 0},             C::Sound,       "S",      QT_TRANSLATE_NOOP("PlayerKeys", "sound on or off")},
    {{Qt::Key_Up, 0},            C::CursorUp,    QT_TRANSLATE_NOOP("PlayerKeys", "arrows"), QT_TRANSLATE_NOOP("PlayerKeys", "while paused, read the board")},
    {{Qt::Key_Down, 0},          C::CursorDown,  "",       ""},
    {{Qt::Key_Left, 0},          C::CursorLeft,  "",       ""},
    {{Qt::Key_Right, 0},         C::CursorRight, "",       ""},
    {{Qt::Key_H, 0},             C::Help,        "H",      QT_TRANSLATE_NOOP("PlayerKeys", "these keys")},
};
// clang-format on

constexpr Qt::KeyboardModifiers kDesktopModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

std::span<const PlayerKey> playerKeys() {
    return kPlayerKeys;
}

std::optional<PlayerCommand> playerCommand(const QKeyEvent& key) {
    if (key.key() == 0 || key.modifiers() & kDesktopModifiers) return std::nullopt;
    for (const PlayerKey& k : kPlayerKeys)
        if (std::find(k.keys.begin(), k.keys.end(), key.key()) != k.keys.end()) return k.command;
    return std::nullopt;
}

QString keysHelp() {
    QStringList said{QCoreApplication::translate("PlayerKeys", "8 up, 2 down, 4 left, 6 right")};
    for (const PlayerKey& k : kPlayerKeys)
        if (*k.name)
            said << QCoreApplication::translate("PlayerKeys", k.name) + ": " +
                        QCoreApplication::translate("PlayerKeys", k.does);
    return said.join(QStringLiteral(". ")) + '.';
}

} // namespace zorvik::ui
