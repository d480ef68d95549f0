// zorvik-testhost: the game in its real windows on a clock that only the driver moves.
//
// The same front end and game as the shipped program, but the time comes from standard input
// (see commands.h) and every input event that reaches the game is reported on standard output
// (see input_watch.h), so a driver can type a whole input log into the real windows, event by
// event at its exact virtual time, however slowly the machine runs. Exits with the game's
// status when the game ends.

#include "app/program.h"
#include "commands.h"
#include "input_watch.h"
#include "say.h"
#include "ui/front/front_end.h"
#include "ui/widgets/fonts.h"
#include "watched_time.h"

int main(int argc, char** argv) {
    using namespace zorvik;
    QApplication::setApplicationName(QStringLiteral("zorvik"));
    testhost::InputWatch app(argc, argv);
    // The game ends only when the game says so, never because its last window went away.
    QApplication::setQuitOnLastWindowClosed(false);
    testhost::WatchedTime time;
    ui::FrontEnd frontEnd(startProgram(), time);
    app.watch(frontEnd, time, [](const std::string& line) { testhost::say("event " + line); });
    testhost::Commands commands(frontEnd, time);
    return QApplication::exec();
}
