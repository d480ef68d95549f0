#include "ui/start/run_game.h"

#include "app/program.h"
#include "ui/desktop/config_home.h"
#include "ui/desktop/display_session.h"
#include "ui/desktop/session_setup.h"
#include "ui/desktop/x11_properties.h"
#include "ui/front/front_end.h"
#include "ui/front/time_source.h"
#include "ui/language/translation.h"
#include "ui/sound/sound_output.h"
#include "ui/start/reduced_motion.h"
#include "ui/start/settings_files.h"
#include "ui/start/without_window.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <optional>

namespace zorvik::ui {

int runGame(int argc, char** argv, bool calm, double speed, bool sound) {
    const DisplaySession display = displaySession();
    if (!display.named) {
        return printWithoutWindow(
            stderr,
            [] {
                return QStringLiteral("zorvik: ") +
                       QCoreApplication::translate(
                           "RunGame", "no display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                                      "set); start it from a graphical desktop session.") +
                       '\n';
            },
            1);
    }
    if (display.onlyX11 && !x11::displayAnswers()) {
        return printWithoutWindow(
            stderr,
            [&display] {
                return QStringLiteral("zorvik: ") +
                       QCoreApplication::translate(
                           "RunGame", "cannot open the X display \"%1\"; is the X server running?")
                           .arg(QString::fromStdString(display.x11Display)) +
                       '\n';
            },
            1);
    }
    // Before the application starts any thread that could read the environment.
    prepareSessionEnvironment();
    QApplication::setApplicationName(QStringLiteral("zorvik"));
    QApplication::setDesktopFileName(QStringLiteral("zorvik"));
    QApplication app(argc, argv);
    const Translation translation(QLocale::system().uiLanguages());
    // The game ends only when the game says so, never because its last window went away.
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop's wish for calm is followed only where the command line has not already
    // asked for it for good.
    std::optional<ReducedMotion> motion;
    if (!calm) motion.emplace(configHome(), sessionBus());
    RealTime time;
    time.setSpeed(speed);
    FrontEnd frontEnd(startProgram(), time, calm || (motion && motion->asksForCalm()));
    if (motion) motion->onChange([&](bool asks) { frontEnd.calmDisplay().setOn(asks); });
    Sound heard(sound, [] { return std::unique_ptr<CuePlayer>(SoundOutput::open()); });
    frontEnd.setSound(&heard);
    return frontEnd.desktop().finish(QApplication::exec());
}

} // namespace zorvik::ui
