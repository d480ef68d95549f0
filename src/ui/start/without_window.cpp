#include "ui/start/without_window.h"

#include "ui/language/translation.h"

#include <QCoreApplication>
#include <QLocale>

namespace zorvik::ui {

int printWithoutWindow(char** argv, std::FILE* to, const std::function<QString()>& text,
                       int status) {
    // Translations are looked up through the application object, which needs no display. It
    // is given the program's name alone, so that it takes no argument out of argv.
    int names = 1;
    QCoreApplication app(names, argv);
    const Translation translation(QLocale::system().uiLanguages());
    std::fputs(text().toUtf8().constData(), to);
    return status;
}

} // namespace zorvik::ui
