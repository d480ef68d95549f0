/*
 * Turns board facts, key answers and legend texts into short translated phrases. Small helpers
 * word one cell, one offset or one piece's look, and the functions after them set those words into
 * whole sentences. The tables hold untranslated source texts that are looked up at the moment of
 * speaking. Nothing is kept between calls, so each phrase depends on its arguments and the
 * language in use.
 */
#include "ui/speech/spoken_text.h"

#include "engine/pieces.h"
#include "ui/language/design_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace zorvik::ui {

namespace {
// Every spoken text is translated whole, with its numbers and words as arguments, so that each
// language can put them in its own order.
struct Spoken {
    // Gives the struct a static tr() with the context "Spoken". The tables mark their texts with
    // the same context; under another one their translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(Spoken)
};

// The order of the table's rows is the order in which the things sharing a cell are spoken.
struct NeighbourWord {
    NeighbourBit bit;
    const char* word;
};
// The sliding walls are the red doors of the help text.
constexpr NeighbourWord kNeighbourWords[] = {
    {kDoor, QT_TRANSLATE_NOOP("Spoken", "door")},
    {kGem, QT_TRANSLATE_NOOP("Spoken", "gem")},
    {kGooga, QT_TRANSLATE_NOOP("Spoken", "Googa")},
    {kSlidingWall, QT_TRANSLATE_NOOP("Spoken", "red door")},
    {kWall, QT_TRANSLATE_NOOP("Spoken", "wall")}};

// What lies on one side, by direction: "wall up" after a step, "up wall" in the answer to A.
struct SideTexts {
    const char* afterStep;
    const char* around;
};
// Indexed by the value of a Direction, so the rows must keep that enum's order.
constexpr SideTexts kSideTexts[] = {
    {QT_TRANSLATE_NOOP("Spoken", "%1 up"), QT_TRANSLATE_NOOP("Spoken", "up %1")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 down"), QT_TRANSLATE_NOOP("Spoken", "down %1")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 left"), QT_TRANSLATE_NOOP("Spoken", "left %1")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 right"), QT_TRANSLATE_NOOP("Spoken", "right %1")},
};

// Where a mover comes to, in one step and in more: on the hero, then by Direction. %1 is the
// mover, %2 the steps.
constexpr std::array<std::array<const char*, 2>, 5> kApproachSentences{{
    {QT_TRANSLATE_NOOP("Spoken", "%1 reaches you in 1 step"),
     QT_TRANSLATE_NOOP("Spoken", "%1 reaches you in %2 steps")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 next to you in 1 step, from above"),
     QT_TRANSLATE_NOOP("Spoken", "%1 next to you in %2 steps, from above")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 next to you in 1 step, from below"),
     QT_TRANSLATE_NOOP("Spoken", "%1 next to you in %2 steps, from below")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 next to you in 1 step, from the left"),
     QT_TRANSLATE_NOOP("Spoken", "%1 next to you in %2 steps, from the left")},
    {QT_TRANSLATE_NOOP("Spoken", "%1 next to you in 1 step, from the right"),
     QT_TRANSLATE_NOOP("Spoken", "%1 next to you in %2 steps, from the right")},
}};

struct LookWord {
    Color fill;
    const char* word;
};
// Searched by exact colour; a fill that is not listed here is spoken by its shape alone.
constexpr LookWord kFillWords[] = {{look::heroYellow, QT_TRANSLATE_NOOP("Spoken", "yellow")},
                                   {system_color::windowFrame, QT_TRANSLATE_NOOP("Spoken", "dark")},
                                   {look::pink, QT_TRANSLATE_NOOP("Spoken", "pink")},
                                   {look::doorOrange, QT_TRANSLATE_NOOP("Spoken", "orange")},
                                   {look::barrierBlue, QT_TRANSLATE_NOOP("Spoken", "blue")},
                                   {look::red, QT_TRANSLATE_NOOP("Spoken", "red")}};

QString shapeWord(Outline outline) {
    switch (outline) {
    case Outline::Circle:
        return Spoken::tr("circle");
    case Outline::RoundedRectangle:
        return Spoken::tr("rounded square");
    case Outline::Rectangle:
        break;
    }
    return Spoken::tr("square");
}

// A yellow circle gives "yellow circle"; the colour and the shape are arguments of one text
// because some languages put the shape first.
QString lookOf(const Piece& p) {
    for (const LookWord& w : kFillWords)
        if (w.fill == p.fill)
            return Spoken::tr("%1 %2", "colour, shape")
                .arg(Spoken::tr(w.word), shapeWord(p.outline));
    return shapeWord(p.outline);
}

// Bits are tested one by one, so a cell may hold several things: a gem with a Googa on it gives
// "gem and Googa". No known bit at all gives "nothing".
QString cellWords(std::uint8_t bits) {
    QStringList words;
    if (bits & kHero) words << Spoken::tr("you");
    for (const NeighbourWord& w : kNeighbourWords)
        if (bits & w.bit) words << Spoken::tr(w.word);
    if (words.isEmpty()) return Spoken::tr("nothing");
    QString all = words.takeFirst();
    // Joins from the left, two at a time: "you", "door", "Googa" become "you and door", then "you
    // and door and Googa".
    for (const QString& word : words) all = Spoken::tr("%1 and %2").arg(all, word);
    return all;
}

// "2 up, 3 left"; "here" on the hero's own cell.
QString offsetWords(CellOffset o) {
    QStringList parts;
    // Negative numbers lie above or to the left of the hero: down -2 with right 3 gives "2 up, 3
    // right". A zero part is left out.
    if (o.down != 0)
        parts << (o.down < 0 ? Spoken::tr("%1 up", "cells") : Spoken::tr("%1 down", "cells"))
                     .arg(std::abs(o.down));
    if (o.right != 0)
        parts << (o.right < 0 ? Spoken::tr("%1 left", "cells") : Spoken::tr("%1 right", "cells"))
                     .arg(std::abs(o.right));
    return parts.isEmpty() ? Spoken::tr("here") : parts.join(QStringLiteral(", "));
}
} // namespace

QString spokenSurroundings(const Surroundings& s) {
    return spokenPosition(s) + QStringLiteral(". ") + spokenAround(s) + QStringLiteral(". ") +
           spokenGemsLeft(s.gemsLeft) + '.';
}

QString spokenStep(const Surroundings& s) {
    // The sides with a mover come first: a message cut off by the next tick's has still said
    // where the danger is.
    const auto withMover = [&s](Direction d) {
        return (s.toward(d) & (kGooga | kSlidingWall)) != 0;
    };
    QStringList sides;
    // Two passes over the directions, first the sides with a mover, then the rest. A gem above and
    // a Googa on the left give "Googa left, gem up", although up comes earlier in the table. A
    // side holding both a gem and a Googa is told once, in the first pass.
    for (bool movers : {true, false})
        for (Direction d : kDirections)
            if (s.toward(d) && withMover(d) == movers)
                sides
                    << Spoken::tr(kSideTexts[std::size_t(d)].afterStep).arg(cellWords(s.toward(d)));
    return sides.isEmpty() ? Spoken::tr("clear") : sides.join(QStringLiteral(", "));
}

QString spokenGemTaken(int gemsLeft) {
    return Spoken::tr("gem, %1 left").arg(gemsLeft);
}

QString spokenDoorShown(CellOffset door) {
    return Spoken::tr("door shown, %1").arg(offsetWords(door));
}

// The number is used for a Googa alone; for the other causes its value does not matter.
QString spokenDeath(happened::DeathBy by, int googaNumber) {
    switch (by) {
    case happened::DeathBy::Googa:
        return Spoken::tr("caught by Googa %1").arg(googaNumber);
    case happened::DeathBy::SlidingWall:
        return Spoken::tr("hit by a red door");
    case happened::DeathBy::Barrier:
        break;
    }
    return Spoken::tr("walked into a wall");
}

QString spokenPosition(const Surroundings& s) {
    return Spoken::tr("Row %1, column %2").arg(s.row).arg(s.column);
}

// Unlike spokenStep, this names the empty sides too and keeps the plain order of directions, so
// the answer has the same shape each time.
QString spokenAround(const Surroundings& s) {
    QStringList around;
    for (Direction d : kDirections)
        around << Spoken::tr(kSideTexts[std::size_t(d)].around).arg(cellWords(s.toward(d)));
    return around.join(QStringLiteral(", "));
}

// Only 1 takes the singular; zero gives "0 gems left".
QString spokenGemsLeft(int gemsLeft) {
    return gemsLeft == 1 ? Spoken::tr("1 gem left") : Spoken::tr("%1 gems left").arg(gemsLeft);
}

QString spokenApproach(const Approach& first, int moverNumber) {
    // Row 0 is for a mover that lands on the hero itself, and a side is shifted by one to make
    // room for it. A mover from the left has direction index 2, so it reads row 3.
    const std::size_t where = first.side ? 1 + std::size_t(*first.side) : 0;
    const QString sentence = Spoken::tr(kApproachSentences[where][first.ticks == 1 ? 0 : 1]);
    // A sliding wall is spoken without its number; only Googas are told apart.
    const QString mover = first.mover.kind == MoverKind::Wall
                              ? Spoken::tr("a red door")
                              : Spoken::tr("Googa %1").arg(moverNumber);
    // The one-step sentence has no %2, so the count is passed only to the other form. The mover
    // must be filled in first, because each arg() call replaces the lowest place marker left.
    return first.ticks == 1 ? sentence.arg(mover) : sentence.arg(mover).arg(first.ticks);
}

QString spokenNothingNear(int steps) {
    return steps == 1 ? Spoken::tr("nothing near in the next step")
                      : Spoken::tr("nothing near in the next %1 steps").arg(steps);
}

QString spokenPaused(bool paused) {
    return paused ? Spoken::tr("Paused") : Spoken::tr("Resumed");
}

QString spokenSpeed(double speed) {
    return Spoken::tr("Speed %1").arg(speed);
}

QString spokenSound(SoundState state) {
    switch (state) {
    case SoundState::Off:
        return Spoken::tr("Sound off");
    case SoundState::On:
        return Spoken::tr("Sound on");
    case SoundState::Connecting:
        return Spoken::tr("Sound on, connecting to the sound server");
    case SoundState::NoServer:
        return Spoken::tr("Sound unavailable: no sound server");
    case SoundState::Unavailable:
        break;
    }
    return Spoken::tr("Sound unavailable");
}

// Numbers follow the order of p.googas, starting at 1, so the first entry is "Googa 1".
QString spokenGoogas(const BoardPlaces& p) {
    QStringList googas;
    for (std::size_t i = 0; i < p.googas.size(); ++i)
        googas << Spoken::tr("Googa %1: %2").arg(i + 1).arg(offsetWords(p.googas[i]));
    // Each Googa's entry ends with a full stop because the offsets inside it already use commas.
    return googas.isEmpty() ? Spoken::tr("no Googas") : googas.join(QStringLiteral(". ")) + '.';
}

QString spokenDoor(const BoardPlaces& p) {
    return p.door ? Spoken::tr("door: %1").arg(offsetWords(*p.door)) : Spoken::tr("door hidden");
}

QString spokenCell(std::uint8_t contents, int row, int column) {
    return Spoken::tr("%1, row %2, column %3").arg(cellWords(contents)).arg(row).arg(column);
}

// Pairs words with pieces by position alone: the first non-blank line goes with the topmost piece,
// the second with the next one down.
QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces) {
    QStringList words;
    for (const QString& line : designText(legendText).split(QStringLiteral("\r\n"))) {
        const QString word = line.trimmed();
        if (!word.isEmpty()) words << word;
    }
    // Pointers are sorted instead of pieces, which leaves the window's own order untouched. They
    // point into `pieces` and are used only within this call.
    std::vector<const Piece*> byTop;
    for (const Piece& p : pieces) byTop.push_back(&p);
    // Stable, so pieces with the same top keep the order in which the window lists them.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const Piece* a, const Piece* b) { return a->top < b->top; });
    QStringList entries;
    // Words beyond the last piece stand alone, and pieces beyond the last word are not mentioned.
    // With three words and two pieces, the third entry is just its word.
    for (qsizetype i = 0; i < words.size(); ++i)
        entries << (std::size_t(i) < byTop.size()
                        ? words[i] + QStringLiteral(": ") + lookOf(*byTop[std::size_t(i)])
                        : words[i]);
    return entries.join(QStringLiteral(". ")) + '.';
}

} // namespace zorvik::ui
