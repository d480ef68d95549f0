// The bare window, or with `--repaint FILE` the same window at the size the file gives,
// repainting the file's regions at the file's times (see region_schedule.h).

#include "baseline_window.h"
#include "region_schedule.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    zorvik::bench::BaselineWindow window;
    const QStringList args = QApplication::arguments();
    const qsizetype repaint = args.indexOf(QStringLiteral("--repaint"));
    if (repaint > 0) {
        auto schedule = zorvik::bench::readRegionSchedule(args.value(repaint + 1));
        if (!schedule) return 2;
        window.setFixedSize(schedule->client);
        zorvik::bench::playRegionSchedule(window, std::move(*schedule));
    }
    window.show();
    return QApplication::exec();
}
