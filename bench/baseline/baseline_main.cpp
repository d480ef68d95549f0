/*
 * Shows one bare window and runs Qt's event loop until quit.
 */
#include "baseline_window.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorvik::bench::BaselineWindow window;
    window.show();
    return QApplication::exec();
}
