#include "ui/speech/spoken_text.h"

#include "engine/pieces.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorvik::ui {

namespace {
struct NeighbourWord {
    NeighbourBit bit;
    const char* word;
};
// The sliding walls are the red doors of the help text.
constexpr NeighbourWord kNeighbourWords[] = {
    {kDoor, "door"}, {kGem, "gem"}, {kGooga, "Googa"}, {kSlidingWall, "red door"}, {kWall, "wall"}};

constexpr const char* kDirectionWords[] = {"up", "down", "left", "right"};

// Where a mover comes to, in one step and in more: on the hero, then by Direction. %1 is the
// mover, %2 the steps.
constexpr std::array<std::array<const char*, 2>, 5> kApproachSentences{{
    {"%1 reaches you in 1 step", "%1 reaches you in %2 steps"},
    {"%1 next to you in 1 step, from above", "%1 next to you in %2 steps, from above"},
    {"%1 next to you in 1 step, from below", "%1 next to you in %2 steps, from below"},
    {"%1 next to you in 1 step, from the left", "%1 next to you in %2 steps, from the left"},
    {"%1 next to you in 1 step, from the right", "%1 next to you in %2 steps, from the right"},
}};

struct LookWord {
    Color fill;
    const char* word;
};
constexpr LookWord kFillWords[] = {
    {look::heroYellow, "yellow"}, {system_color::windowFrame, "dark"}, {look::pink, "pink"},
    {look::doorOrange, "orange"}, {look::barrierBlue, "blue"},         {look::red, "red"}};

QString shapeWord(Outline outline) {
    switch (outline) {
    case Outline::Circle:
        return QStringLiteral("circle");
    case Outline::RoundedRectangle:
        return QStringLiteral("rounded square");
    case Outline::Rectangle:
        break;
    }
    return QStringLiteral("square");
}

QString lookOf(const Piece& p) {
    for (const LookWord& w : kFillWords)
        if (w.fill == p.fill) return QString::fromLatin1(w.word) + ' ' + shapeWord(p.outline);
    return shapeWord(p.outline);
}

QString cellWords(std::uint8_t bits) {
    QStringList words;
    if (bits & kHero) words << QStringLiteral("you");
    for (const NeighbourWord& w : kNeighbourWords)
        if (bits & w.bit) words << QString::fromLatin1(w.word);
    return words.isEmpty() ? QStringLiteral("nothing") : words.join(QStringLiteral(" and "));
}

QString directionWord(Direction d) {
    return QString::fromLatin1(kDirectionWords[std::size_t(d)]);
}

// "2 up, 3 left"; "here" on the hero's own cell.
QString offsetWords(CellOffset o) {
    QStringList parts;
    if (o.down != 0)
        parts << QStringLiteral("%1 %2").arg(std::abs(o.down)).arg(o.down < 0 ? "up" : "down");
    if (o.right != 0)
        parts << QStringLiteral("%1 %2").arg(std::abs(o.right)).arg(o.right < 0 ? "left" : "right");
    return parts.isEmpty() ? QStringLiteral("here") : parts.join(QStringLiteral(", "));
}
} // namespace

QString spokenSurroundings(const Surroundings& s) {
    return spokenPosition(s) + QStringLiteral(". ") + spokenAround(s) + QStringLiteral(". ") +
           spokenGemsLeft(s.gemsLeft) + '.';
}

QString spokenStep(const Surroundings& s) {
    QStringList sides;
    for (Direction d : kDirections)
        if (s.toward(d)) sides << cellWords(s.toward(d)) + ' ' + directionWord(d);
    return sides.isEmpty() ? QStringLiteral("clear") : sides.join(QStringLiteral(", "));
}

QString spokenGemTaken(int gemsLeft) {
    return QStringLiteral("gem, %1 left").arg(gemsLeft);
}

QString spokenDoorShown(CellOffset door) {
    return QStringLiteral("door shown, ") + offsetWords(door);
}

QString spokenDeath(happened::DeathBy by, int googaNumber) {
    switch (by) {
    case happened::DeathBy::Googa:
        return QStringLiteral("caught by Googa %1").arg(googaNumber);
    case happened::DeathBy::SlidingWall:
        return QStringLiteral("hit by a red door");
    case happened::DeathBy::Barrier:
        break;
    }
    return QStringLiteral("walked into a wall");
}

QString spokenPosition(const Surroundings& s) {
    return QStringLiteral("Row %1, column %2").arg(s.row).arg(s.column);
}

QString spokenAround(const Surroundings& s) {
    QStringList around;
    for (Direction d : kDirections) around << directionWord(d) + ' ' + cellWords(s.toward(d));
    return around.join(QStringLiteral(", "));
}

QString spokenGemsLeft(int gemsLeft) {
    return gemsLeft == 1 ? QStringLiteral("1 gem left")
                         : QStringLiteral("%1 gems left").arg(gemsLeft);
}

QString spokenApproach(const Approach& first, int moverNumber) {
    const std::size_t where = first.side ? 1 + std::size_t(*first.side) : 0;
    const QString sentence =
        QString::fromLatin1(kApproachSentences[where][first.ticks == 1 ? 0 : 1]);
    const QString mover = first.mover.kind == MoverKind::Wall
                              ? QStringLiteral("a red door")
                              : QStringLiteral("Googa %1").arg(moverNumber);
    return first.ticks == 1 ? sentence.arg(mover) : sentence.arg(mover).arg(first.ticks);
}

QString spokenNothingNear(int steps) {
    return steps == 1 ? QStringLiteral("nothing near in the next step")
                      : QStringLiteral("nothing near in the next %1 steps").arg(steps);
}

QString spokenPaused(bool paused) {
    return paused ? QStringLiteral("Paused") : QStringLiteral("Resumed");
}

QString spokenSpeed(double speed) {
    return QStringLiteral("Speed %1").arg(speed);
}

QString spokenSound(SoundState state) {
    switch (state) {
    case SoundState::Off:
        return QStringLiteral("Sound off");
    case SoundState::On:
        return QStringLiteral("Sound on");
    case SoundState::Connecting:
        return QStringLiteral("Sound on, connecting to the sound server");
    case SoundState::NoServer:
        return QStringLiteral("Sound unavailable: no sound server");
    case SoundState::Unavailable:
        break;
    }
    return QStringLiteral("Sound unavailable");
}

QString spokenGoogas(const BoardPlaces& p) {
    QStringList googas;
    for (std::size_t i = 0; i < p.googas.size(); ++i)
        googas << QStringLiteral("Googa %1: ").arg(i + 1) + offsetWords(p.googas[i]);
    return googas.isEmpty() ? QStringLiteral("no Googas") : googas.join(QStringLiteral(". ")) + '.';
}

QString spokenDoor(const BoardPlaces& p) {
    return p.door ? QStringLiteral("door: ") + offsetWords(*p.door) : QStringLiteral("door hidden");
}

QString spokenCell(std::uint8_t contents, int row, int column) {
    return cellWords(contents) + QStringLiteral(", row %1, column %2").arg(row).arg(column);
}

QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces) {
    QStringList words;
    for (const QString& line : QString::fromUtf8(legendText.data(), qsizetype(legendText.size()))
                                   .split(QStringLiteral("\r\n"))) {
        const QString word = line.trimmed();
        if (!word.isEmpty()) words << word;
    }
    std::vector<const Piece*> byTop;
    for (const Piece& p : pieces) byTop.push_back(&p);
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const Piece* a, const Piece* b) { return a->top < b->top; });
    QStringList entries;
    for (qsizetype i = 0; i < words.size(); ++i)
        entries << (std::size_t(i) < byTop.size()
                        ? words[i] + QStringLiteral(": ") + lookOf(*byTop[std::size_t(i)])
                        : words[i]);
    return entries.join(QStringLiteral(". ")) + '.';
}

} // namespace zorvik::ui
