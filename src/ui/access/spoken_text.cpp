/*
 * Builds the phrases that describe the hero's surroundings and the legend. For surroundings, each
 * direction's cell bits go through cellWords; for the legend, lines of text are paired with pieces
 * by height and lookOf names each piece's look. Both work from the constant word tables and keep
 * nothing between calls.
 */
#include "ui/access/spoken_text.h"

#include "engine/pieces.h"

#include <QStringList>

#include <algorithm>

namespace zorvik::ui {

namespace {
struct NeighbourWord {
    NeighbourBit bit;
    const char* word;
};
// The sliding walls are the red doors of the help text.
constexpr NeighbourWord kNeighbourWords[] = {
    {kDoor, "door"}, {kGem, "gem"}, {kGooga, "Googa"}, {kSlidingWall, "red door"}, {kWall, "wall"}};

// Indexed by the value of Direction, so the order must match that enum's.
constexpr const char* kDirectionWords[] = {"up", "down", "left", "right"};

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
    // A fill that the table lacks leaves the shape alone, such as "square", with no colour.
    return shapeWord(p.outline);
}

QString cellWords(std::uint8_t bits) {
    QStringList words;
    // Words follow the table's order, whatever the bits' values: a cell with a gem and a Googa
    // reads "gem and Googa".
    for (const NeighbourWord& w : kNeighbourWords)
        if (bits & w.bit) words << QString::fromLatin1(w.word);
    return words.isEmpty() ? QStringLiteral("nothing") : words.join(QStringLiteral(" and "));
}
} // namespace

QString spokenSurroundings(const Surroundings& s) {
    QStringList around;
    for (Direction d : kDirections)
        around << QString::fromLatin1(kDirectionWords[std::size_t(d)]) + ' ' +
                      cellWords(s.toward(d));
    const QString gems = s.gemsLeft == 1 ? QStringLiteral("1 gem left")
                                         : QStringLiteral("%1 gems left").arg(s.gemsLeft);
    return QStringLiteral("Row %1, column %2. ").arg(s.row).arg(s.column) +
           around.join(QStringLiteral(", ")) + QStringLiteral(". ") + gems + '.';
}

QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces) {
    QStringList words;
    for (const QString& line : QString::fromUtf8(legendText.data(), qsizetype(legendText.size()))
                                   .split(QStringLiteral("\r\n"))) {
        const QString word = line.trimmed();
        // Blank lines are dropped here so that they use up no piece in the pairing below.
        if (!word.isEmpty()) words << word;
    }
    std::vector<const Piece*> byTop;
    for (const Piece& p : pieces) byTop.push_back(&p);
    // Pointers are sorted, so the caller's pieces stay as they are; stable, so pieces at the same
    // height keep their given order.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [](const Piece* a, const Piece* b) { return a->top < b->top; });
    QStringList entries;
    // Words lead the pairing: with three words and two pieces the third stands alone, and pieces
    // beyond the last word go unmentioned.
    for (qsizetype i = 0; i < words.size(); ++i)
        entries << (std::size_t(i) < byTop.size()
                        ? words[i] + QStringLiteral(": ") + lookOf(*byTop[std::size_t(i)])
                        : words[i]);
    return entries.join(QStringLiteral(". ")) + '.';
}

} // namespace zorvik::ui
