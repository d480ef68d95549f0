#include "ui/start/run_game.h"

#include "app/program.h"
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

#include <cstdlib>
#include <string_view>

namespace zorvik::ui {

namespace {
bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Qt aborts when no platform plugin can start; a platform chosen outright may need no display.
bool displayAvailable() {
    return isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

// Where Qt can only take X11, it aborts if the X server is not there.
bool onlyX11() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return std::string_view(platform) == "xcb";
    return !isSet("WAYLAND_DISPLAY");
}
} // namespace

int runGame(int argc, char** argv, bool calm, double speed, bool sound) {
    if (!displayAvailable()) {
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
    if (onlyX11() && !x11::displayAnswers()) {
        return printWithoutWindow(
            stderr,
            [] {
                return QStringLiteral("zorvik: ") +
                       QCoreApplication::translate(
                           "RunGame", "cannot open the X display \"%1\"; is the X server running?")
                           .arg(QString::fromLocal8Bit(isSet("DISPLAY") ? std::getenv("DISPLAY")
                                                                        : "")) +
                       '\n';
            },
            1);
    }
    // Qt's accessibility bridge asks the session bus for a screen reader. Where the session
    // names no bus, libdbus would start a bus daemon of its own; the game starts no program.
    if (!isSet("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    // The environment is set before any thread can read it.
    SoundOutput::prepareEnvironment();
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
