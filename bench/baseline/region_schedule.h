#pragma once

#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace zorvik::bench {

// Regions to repaint at given times, as bench/baseline/level3_repaints prints them: the client
// size on the first line, then "ms x,y,w,h ..." a line.
struct RegionSchedule {
    QSize client;
    std::vector<std::pair<qint64, QRegion>> repaints; // ms from the start, ascending
};

// Null, with a message on stderr, for a file that cannot be read or parsed.
std::optional<RegionSchedule> readRegionSchedule(const QString& path);

// Asks `window` to repaint each region at its time from now, on a precise timer.
void playRegionSchedule(QWidget& window, RegionSchedule schedule);

} // namespace zorvik::bench
