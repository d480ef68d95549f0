// The design's fonts in their installed stand-ins: each one is the font asked for, not a
// look-alike the font configuration puts in its place, and each draws every character the
// translations use, or leaves it to a fallback that draws a real glyph at the same size.

#include "app/program.h"
#include "ui/widgets/fonts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace zorvik::test {

namespace {
// The fonts of the design's controls, each once.
std::vector<QFont> designFonts() {
    std::vector<QFont> fonts;
    const auto add = [&](const QFont& f) {
        if (std::find(fonts.begin(), fonts.end(), f) == fonts.end()) fonts.push_back(f);
    };
    const Game game = startProgram();
    for (WindowId id : kAllWindows)
        for (const ControlDesign& c : game.window(id).design().controls) add(ui::toQFont(c.font));
    return fonts;
}

// Every font a window writes in: the controls' own, and the desktop's, in which the game's own
// title bar and the pause mark write, bold.
std::vector<QFont> fontsWrittenIn() {
    std::vector<QFont> fonts = designFonts();
    QFont bold = QApplication::font();
    bold.setBold(true);
    fonts.push_back(bold);
    return fonts;
}

std::string describe(const QFont& f) {
    return QStringLiteral("%1 %2%3%4")
        .arg(f.family())
        .arg(f.pixelSize() > 0 ? QStringLiteral("%1 px").arg(f.pixelSize())
                               : QStringLiteral("%1 pt").arg(f.pointSizeF()))
        .arg(f.bold() ? " bold" : "")
        .arg(f.italic() ? " italic" : "")
        .toStdString();
}

// The characters of every translation in the translation sources, with the language each was
// first met in.
std::map<char32_t, QString> translatedCharacters(const QString& folder) {
    std::map<char32_t, QString> found;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.ts")}, QDir::Files)) {
        QFile file(folder + '/' + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() != u"translation" && xml.name() != u"numerusform") continue;
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            for (char32_t c : text.toUcs4())
                if (c > U' ') found.emplace(c, name);
        }
        EXPECT_FALSE(xml.hasError())
            << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    return found;
}

// The font that draws `c` when text in `font` holds it, and its glyph: 0 is the empty box of a
// font that has no glyph for it.
struct Drawn {
    QRawFont font;
    quint32 glyph = 0;
};
Drawn drawnBy(const QFont& font, char32_t c) {
    QTextLayout layout(QString::fromUcs4(&c, 1), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs.front().glyphIndexes().isEmpty()) return {};
    return {runs.front().rawFont(), runs.front().glyphIndexes().front()};
}
} // namespace

TEST(Fonts, EachStandInIsInstalledAndUsedAsItIs) {
    for (const QFont& font : designFonts()) {
        SCOPED_TRACE(describe(font));
        const QFontInfo used(font);
        EXPECT_EQ(used.family().toStdString(), font.family().toStdString())
            << "the font configuration put another in";
        EXPECT_EQ(used.bold(), font.bold());
        EXPECT_EQ(used.italic(), font.italic());
    }
}

TEST(Fonts, EveryTranslatedCharacterIsDrawnWithARealGlyph) {
    const std::map<char32_t, QString> characters =
        translatedCharacters(QStringLiteral(ZORVIK_TRANSLATIONS));
    ASSERT_FALSE(characters.empty()) << "no translation found in " << ZORVIK_TRANSLATIONS;
    for (const QFont& font : fontsWrittenIn()) {
        const QFontMetricsF metrics(font);
        for (const auto& [c, language] : characters) {
            if (metrics.inFontUcs4(c)) continue;
            // Missing from the font: a fallback must draw it, and in the same size.
            const Drawn drawn = drawnBy(font, c);
            SCOPED_TRACE(describe(font) + ", '" + QString::fromUcs4(&c, 1).toStdString() + "' (U+" +
                         QString::number(c, 16).toUpper().toStdString() + ") of " +
                         language.toStdString());
            EXPECT_NE(drawn.glyph, 0u) << "neither the font nor a fallback has it";
            EXPECT_DOUBLE_EQ(drawn.font.pixelSize(), QFontInfo(font).pixelSize());
        }
    }
}

} // namespace zorvik::test
