/*
 * Holds the design's English texts for the translation tools and looks up their translations at
 * run time. QT_TRANSLATE_NOOP leaves each literal unchanged and only marks it, under the context
 * "design", for lupdate to collect. designText() does not consult the table: a text absent from it
 * is still looked up, but the marking here is what puts it before translators.
 */
#include "ui/language/design_texts.h"

#include <QCoreApplication>

#include <string>

namespace zorvik::ui {

namespace {
// clang-format off
constexpr const char* kDesignTexts[] = {
    // the window captions and the screens' names
    QT_TRANSLATE_NOOP("design", "Zorvik"),
    QT_TRANSLATE_NOOP("design", "Level 1"),
    QT_TRANSLATE_NOOP("design", "Level 2"),
    QT_TRANSLATE_NOOP("design", "Level 3"),
    QT_TRANSLATE_NOOP("design", "Title"),
    QT_TRANSLATE_NOOP("design", "Select level and difficulty"),
    QT_TRANSLATE_NOOP("design", "Game over"),
    QT_TRANSLATE_NOOP("design", "Settings"),
    // the title window
    QT_TRANSLATE_NOOP("design", "Start"),
    QT_TRANSLATE_NOOP("design", "Exit"),
    QT_TRANSLATE_NOOP("design", "by Team Zorvik"),
    // the select window; the help is wrapped by hand to its box, the legend's words face their
    // sample pieces
    QT_TRANSLATE_NOOP("design", "To play Zorvik make sure \r\n"
                                "you have numlock on. You \r\n"
                                "use the num keys 8, 4, 6, 2 \r\n"
                                "for movement. Move around \r\n"
                                "and collect the purple gems \r\n"
                                "then go for the orange door to \r\n"
                                "finish a level. Don't touch \r\n"
                                "the walls or you will die.\r\n"
                                "Don't touch the red doors \r\n"
                                "either\r\n"),
    QT_TRANSLATE_NOOP("design", "Help"),
    QT_TRANSLATE_NOOP("design", "Back to Title"),
    QT_TRANSLATE_NOOP("design", "Your Guy\r\n"
                                "                         \r\n"
                                "                     \r\n"
                                "Googa              \r\n"
                                "                         \r\n"
                                "                         \r\n"
                                " Gem                \r\n"
                                "                         \r\n"
                                "                  \r\n"
                                "Door\r\n"
                                "                         \r\n"
                                "                         \r\n"
                                " Wall\r\n"),
    QT_TRANSLATE_NOOP("design", "Legend"),
    QT_TRANSLATE_NOOP("design", "DIFFICULTY SELECT"),
    QT_TRANSLATE_NOOP("design", "Easy"),
    QT_TRANSLATE_NOOP("design", "Moderate"),
    QT_TRANSLATE_NOOP("design", "Hard"),
    QT_TRANSLATE_NOOP("design", "Insane"),
    QT_TRANSLATE_NOOP("design", "Difficulty"),
    QT_TRANSLATE_NOOP("design", "Easy!"),
    QT_TRANSLATE_NOOP("design", "Moderate!"),
    QT_TRANSLATE_NOOP("design", "Hard!"),
    QT_TRANSLATE_NOOP("design", "insane!"),
    QT_TRANSLATE_NOOP("design", "LEVEL SELECT"),
    // the game-over window
    QT_TRANSLATE_NOOP("design", "ZORVIK"),
    QT_TRANSLATE_NOOP("design", "GAME OVER"),
    QT_TRANSLATE_NOOP("design", "Back Luck"),
    QT_TRANSLATE_NOOP("design", "EXIT TO TITLE"),
    QT_TRANSLATE_NOOP("design", "RETRY LEVEL"),
    QT_TRANSLATE_NOOP("design", "EXIT GAME"),
};
// clang-format on
} // namespace

// The source text itself is the key, so it must match the marked literal exactly, with its case,
// spaces and \r\n: "Easy" and "Easy!" are two entries, and rewording one in the design alone parts
// it from its translation.
QString designText(std::string_view text) {
    if (text.empty()) return {};
    // translate() wants a terminated string; the core's views need not be.
    const std::string source(text);
    // The context has to be the same word as in the table's macros. Where no installed translator
    // knows the text, the source comes back, so "Start" stays "Start". The lookup is made anew at
    // each call, so strings handed out earlier do not change with the language.
    return QCoreApplication::translate("design", source.c_str());
}

// The untranslated sources, in table order; each goes through designText() to be shown in the
// player's language. The span views a constant array that lives as long as the program, so callers
// may keep it.
std::span<const char* const> designTexts() {
    return kDesignTexts;
}

} // namespace zorvik::ui
