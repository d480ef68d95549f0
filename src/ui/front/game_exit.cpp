/*
 * Stops the wakes, hides the windows, then ends the event loop.
 */
#include "ui/front/game_exit.h"

#include <QCoreApplication>

namespace zorvik::ui {

void GameExit::leave() {
    wakes_.stop();
    windows_.hideAll();
    QCoreApplication::exit(0);
}

} // namespace zorvik::ui
