/*
 * Checks Qt's platform name and ends the process abruptly.
 */
#include "ui/desktop/wayland_exit.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace zorvik::ui {

bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void endWaylandProcess(int status) {
    // _Exit need not flush stdio, so buffered output is written first.
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace zorvik::ui
