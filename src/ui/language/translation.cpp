#include "ui/language/translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

namespace zorvik::ui {

namespace {
// The translations are built into the program, so the game finds them wherever it runs from.
const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("zorvik_");
} // namespace

std::optional<QString> chosenLanguage(const QStringList& uiLanguages,
                                      const QStringList& available) {
    for (const QString& wanted : uiLanguages) {
        if (wanted == QLatin1String("C") || wanted == QLatin1String("POSIX")) return std::nullopt;
        const QLocale locale(wanted);
        if (locale.language() == QLocale::English) return std::nullopt;
        // A language Qt does not know comes out as C: it is passed over, not taken for English.
        if (locale.language() == QLocale::C) continue;
        // "de_AT" first, then "de".
        const QString name = locale.name();
        for (const QString& candidate : {name, name.section(QLatin1Char('_'), 0, 0)})
            if (available.contains(candidate)) return candidate;
    }
    return std::nullopt;
}

QStringList availableLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

Translation::Translation(const QStringList& uiLanguages)
    : language_(chosenLanguage(uiLanguages, availableLanguages())) {
    if (!language_) return;
    QLocale::setDefault(QLocale(*language_));
    if (game_.load(kPrefix + *language_, kFolder)) QCoreApplication::installTranslator(&game_);
    // Qt's own texts, where the system has them; the game's do not depend on them.
    if (qt_.load(QStringLiteral("qtbase_") + *language_,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translation::~Translation() {
    QLocale::setDefault(numbersBefore_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&game_);
}

} // namespace zorvik::ui
