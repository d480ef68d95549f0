/*
 * Turns a text file into a client size and a list of timed regions, then replays them on a window.
 * Parsing is all or nothing: one malformed line discards the whole schedule. Playback keeps at
 * most one timer pending, and each one that fires arms the next until the list runs out.
 */
#include "region_schedule.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace zorvik::bench {

namespace {
std::optional<QRect> parseRect(const QString& text) {
    const QStringList parts = text.split(',');
    if (parts.size() != 4) return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok) return std::nullopt;
    }
    return QRect(v[0], v[1], v[2], v[3]);
}

std::optional<RegionSchedule> parse(const QStringList& lines) {
    if (lines.isEmpty()) return std::nullopt;
    const QStringList size = lines[0].split(' ');
    if (size.size() != 2) return std::nullopt;
    RegionSchedule s{QSize(size[0].toInt(), size[1].toInt()), {}};
    // toInt gives 0 for text that is not a number, so this rejects a malformed size too.
    if (s.client.isEmpty()) return std::nullopt;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(' ', Qt::SkipEmptyParts);
        // Blank lines are skipped, including the empty string that split leaves after a final
        // newline.
        if (fields.isEmpty()) continue;
        bool ok = false;
        const qint64 ms = fields[0].toLongLong(&ok);
        // Equal times are accepted; a time earlier than the previous one is not.
        if (!ok || (!s.repaints.empty() && ms < s.repaints.back().first)) return std::nullopt;
        QRegion region;
        for (qsizetype f = 1; f < fields.size(); ++f) {
            const auto rect = parseRect(fields[f]);
            if (!rect) return std::nullopt;
            region += *rect;
        }
        s.repaints.emplace_back(ms, region);
    }
    return s;
}

struct Player {
    QWidget& window;
    RegionSchedule schedule;
    QElapsedTimer clock;
    std::size_t next = 0;

    void armNext(std::shared_ptr<Player> self) {
        if (next == schedule.repaints.size()) return;
        // Waits are measured from the common start, so lateness does not add up: an entry at 500
        // waits 20 when the clock reads 480, and 0 when it reads 510.
        const qint64 wait = std::max<qint64>(0, schedule.repaints[next].first - clock.elapsed());
        // The callback's copy of self keeps the player alive between timers, and having the window
        // as context cancels the callback if the window is destroyed.
        QTimer::singleShot(int(wait), Qt::PreciseTimer, &window, [self] {
            self->window.update(self->schedule.repaints[self->next++].second);
            self->armNext(self);
        });
    }
};
} // namespace

std::optional<RegionSchedule> readRegionSchedule(const QString& path) {
    QFile file(path);
    std::optional<RegionSchedule> s;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        s = parse(QString::fromUtf8(file.readAll()).split('\n'));
    if (!s) std::fprintf(stderr, "baseline: no region schedule in %s\n", qPrintable(path));
    return s;
}

void playRegionSchedule(QWidget& window, RegionSchedule schedule) {
    auto player = std::make_shared<Player>(Player{window, std::move(schedule), {}, 0});
    player->clock.start();
    player->armNext(player);
}

} // namespace zorvik::bench
