#include "ui/start/without_window.h"

#include "ui/language/translation.h"

#include <QCoreApplication>
#include <QLocale>

namespace zorvik::ui {

int printWithoutWindow(std::FILE* to, const std::function<QString()>& text, int status) {
    // Translations are looked up through the application object, which needs no display. It
    // is given a name of its own, so that it takes nothing out of the command line (which may
    // even be empty).
    char name[] = "zorvik";
    char* arguments[] = {name, nullptr};
    int count = 1;
    QCoreApplication app(count, arguments);
    const Translation translation(QLocale::system().uiLanguages());
    std::fputs(text().toUtf8().constData(), to);
    return status;
}

} // namespace zorvik::ui
