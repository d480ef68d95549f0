#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <optional>

namespace zorvik::ui {

// The game's language for a player whose desktop asks for `uiLanguages`, most wanted first (as
// QLocale::system().uiLanguages() gives them from LANGUAGE, LC_ALL, LC_MESSAGES and LANG): the
// first that the game has a translation for among `available` ("de", "fr", ...), or none for
// English. An English (or C) entry before any translated one keeps the game in English, as
// the design wrote it.
std::optional<QString> chosenLanguage(const QStringList& uiLanguages, const QStringList& available);

// The languages the game carries a translation for.
QStringList availableLanguages();

// The translation of the game's texts, and of Qt's own where Debian ships them, installed into
// the running application while it lives, with the language's way of writing numbers ("0,5")
// for the texts that ask for it. Nothing is installed for English. Made once the application
// object exists, which holds the translations.
class Translation {
public:
    explicit Translation(const QStringList& uiLanguages);
    ~Translation();
    Translation(const Translation&) = delete;
    Translation& operator=(const Translation&) = delete;

    // "de", "fr", ...; none while the game speaks English.
    const std::optional<QString>& language() const { return language_; }

private:
    std::optional<QString> language_;
    QLocale numbersBefore_;
    QTranslator game_;
    QTranslator qt_;
};

} // namespace zorvik::ui
