// The player's language: which translation the desktop's languages choose, that the
// translations are whole, that a chosen one reaches the windows, the speech and the command
// line, and that English stays exactly as the designs wrote it.

#include "desk.h"
#include "screens/select.h"
#include "ui/front/player_keys.h"
#include "ui/language/design_texts.h"
#include "ui/language/translation.h"
#include "ui/speech/spoken_text.h"
#include "ui/start/command_line.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using W = WindowId;

// A control of any other kind gives a marker text instead of an empty one, so a comparison with an
// expected text fails visibly rather than passing for a blank control.
QString shownText(QWidget& w) {
    if (auto* b = qobject_cast<QAbstractButton*>(&w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(&w)) return l->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(&w)) return e->toPlainText();
    if (auto* e = qobject_cast<QLineEdit*>(&w)) return e->text();
    return QStringLiteral("<not a text control>");
}

// An object without an accessible interface gives an empty string, so a test that expects a real
// name fails on the comparison instead of crashing on a null pointer.
QString accessibleText(QObject* object, QAccessible::Text which) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a ? a->text(which) : QString();
}
QString accessibleName(QObject* object) {
    return accessibleText(object, QAccessible::Name);
}
QString accessibleDescription(QObject* object) {
    return accessibleText(object, QAccessible::Description);
}

Surroundings wallUpGemLeft() {
    Surroundings s;
    s.row = 3;
    s.column = 2;
    // The order is up, down, left, right, with 0 for nothing there: this one is spoken as "up
    // wall, down nothing, left gem, right nothing".
    s.around = {kWall, 0, kGem, 0};
    s.gemsLeft = 4;
    return s;
}

// The list is taken by value so that the program's name can go in front as argv[0]; callers pass
// only what follows it.
ui::CommandLine commandLine(std::vector<const char*> args) {
    args.insert(args.begin(), "zorvik");
    return ui::readCommandLine(int(args.size()), args.data());
}

// One message of a .ts file: its source, disambiguation and translation, with the carriage
// returns that lupdate writes as <byte value="xd"/> put back.
struct TsMessage {
    QString context, source, comment, translation;
    // Stays true when a message has no translation element at all; the empty translation then
    // gives it away, which is why the test checks both.
    bool finished = true;
};

// The reader must stand on the field's start tag and is left on its end tag.
// QXmlStreamReader::readElementText would not do here, as by default it reports a child element
// such as <byte> as an error.
QString readTsText(QXmlStreamReader& xml) {
    QString text;
    while (!xml.atEnd()) {
        // Text may arrive in several pieces around the <byte> elements, so it is gathered piece by
        // piece. For value="xd", mid(1) drops the "x" and "d" read in base 16 is 13, the carriage
        // return. The end tag of a <byte> does not end the text; the end tag of the field does.
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement() && xml.name() == QLatin1String("byte"))
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        else if (xml.isEndElement() && xml.name() != QLatin1String("byte"))
            break;
    }
    return text;
}

// Relies on the order in a .ts file: a context's name comes before its messages, and a message's
// start tag before its fields. A file that cannot be opened gives an empty list, which the caller
// has to check for.
std::vector<TsMessage> readTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    std::vector<TsMessage> messages;
    QString context;
    // atEnd() also turns true after a parse error, so a malformed file ends the loop; the messages
    // read so far are returned and the check below reports the error.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            // Holds for the messages that follow, until the next context's name replaces it.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Started with its context only; the branches below fill the last message in the list,
            // so this has to run before them.
            messages.push_back({context, {}, {}, {}, true});
        } else if (name == QLatin1String("source")) {
            messages.back().source = readTsText(xml);
        } else if (name == QLatin1String("comment")) {
            messages.back().comment = readTsText(xml);
        } else if (name == QLatin1String("translation")) {
            // Read before the text, because readTsText moves the reader off the start tag and its
            // attributes go with it. A finished translation carries no type; "unfinished" and the
            // other marks count as not finished.
            messages.back().finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            messages.back().translation = readTsText(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

// The places a text takes, each once: "%1", "%2"; "%L1" counts as "%1".
std::multiset<QString> placeholders(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%L?(\\d)"));
    // A multiset ignores order but keeps repeats: "%2 of %1" matches "%1 of %2", while a
    // translation that uses "%1" twice where its source has it once does not match.
    std::multiset<QString> found;
    for (const QRegularExpressionMatch& m : place.globalMatch(text)) found.insert(m.captured(1));
    return found;
}

// Which lines of a text hold words: a legend's words must face their sample pieces.
std::vector<int> wordLines(const QString& text) {
    std::vector<int> lines;
    const QStringList all = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < all.size(); ++i)
        if (!all[i].trimmed().isEmpty()) lines.push_back(int(i));
    return lines;
}

// Both the expected result of availableLanguages(), order included, and the list of .ts files to
// read, so a new translation needs its entry here.
const QStringList kLanguages{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")};
} // namespace

TEST(Language, TheFirstWantedLanguageWithATranslationIsChosenAndEnglishOrNoneKeepsTheDesign) {
    const QStringList available{QStringLiteral("de"), QStringLiteral("fr")};
    struct Case {
        QStringList wanted;
        std::optional<QString> chosen;
    };
    // The cases use the short list above, not the translations built in. "C" ends the search as
    // English does, so C before de gives none, while an unknown or untranslated language is passed
    // over, so tlh before fr gives fr.
    const std::vector<Case> cases{
        {{}, std::nullopt},
        {{"C"}, std::nullopt},
        {{"POSIX"}, std::nullopt},
        {{"de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-CA", "de-DE"}, "fr"},
        {{"nl-NL"}, std::nullopt},
        {{"nl-NL", "de-DE"}, "de"},         // LANGUAGE=nl:de
        {{"en-US", "de-DE"}, std::nullopt}, // English wanted first: the design's English
        {{"en-GB"}, std::nullopt},
        {{"C", "de"}, std::nullopt},
        {{"tlh", "fr"}, "fr"}, // a language Qt does not know is passed over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted.join(',').toStdString());
        EXPECT_EQ(ui::chosenLanguage(c.wanted, available), c.chosen);
    }
    EXPECT_EQ(ui::availableLanguages(), kLanguages) << "the translations built into the game";
}

TEST(Language, TheListForTheTranslatorsHoldsEveryTextOfTheDesignsAndNothingElse) {
    std::set<std::string> inDesigns;
    // Controls without a text add nothing, and a text used by several controls counts once, just
    // as the translators' list may hold it only once.
    auto add = [&](std::string_view text) {
        if (!text.empty()) inDesigns.insert(std::string(text));
    };
    for (const WindowDesign* d : windowDesigns()) {
        add(d->caption);
        add(d->spokenName);
        for (const ControlDesign& c : d->controls) {
            add(c.text);
            add(c.spokenName);
        }
    }
    // What the screens' handlers write into a control: the chosen difficulty's echo.
    Game game = startProgram();
    game.click(W::Title, "cmdStart");
    const int echo = game.window(W::Select).design().controlIndex("txt1");
    for (const char* button : {"cmdEasy", "cmdModerate", "cmdHard", "cmdInsane"}) {
        game.click(W::Select, button);
        // Taken from the live state after each click, since each button writes another echo into
        // the same control.
        add(game.window(W::Select).live().controls[std::size_t(echo)].text);
    }

    std::set<std::string> listed;
    for (const char* text : ui::designTexts())
        EXPECT_TRUE(listed.insert(text).second) << "listed twice: " << text;
    // Comparing whole sets catches both directions: a design text missing from the list, and a
    // listed text that no design uses any more.
    EXPECT_EQ(listed, inDesigns);
}

TEST(Language, EveryTranslationIsFinishedAndKeepsTheTextsPlacesAndTheLegendsLines) {
    const QString legend = QString::fromUtf8(screens::kLegendText.data());
    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const std::vector<TsMessage> messages =
            readTs(QStringLiteral(ZORVIK_TRANSLATIONS "/zorvik_%1.ts").arg(language));
        // A file that could not be read gives no messages, and the loop below would then pass
        // without checking anything.
        ASSERT_FALSE(messages.empty());
        std::set<QString> designSources;
        for (const TsMessage& m : messages) {
            SCOPED_TRACE(m.source.toStdString());
            EXPECT_TRUE(m.finished && !m.translation.isEmpty()) << "left untranslated";
            EXPECT_EQ(placeholders(m.translation), placeholders(m.source));
            // Messages of other contexts must be finished and keep their places too, but they do
            // not count as design texts for the check after the loop.
            if (m.context == QLatin1String("design")) designSources.insert(m.source);
            if (m.source == legend) {
                // wordLines splits at "\r\n", so this depends on readTs having put the carriage
                // returns back.
                EXPECT_EQ(wordLines(m.translation), wordLines(m.source));
            }
        }
        for (const char* text : ui::designTexts())
            EXPECT_TRUE(designSources.count(QString::fromUtf8(text)))
                << "not in the file: " << text;
    }
}

// A suite name of its own: GoogleTest does not allow TEST and TEST_F in the same suite, and
// Language is used with TEST.
class LanguageDesk : public Desk {};

TEST_F(LanguageDesk, AChosenLanguageReachesTheWindowsTheSpeechAndTheCommandLine) {
    struct Case {
        // The rows below fill these fields by position, so a field added or moved here must be
        // added or moved in every row.
        QString language;
        QString backButton, chosenHard, helpName, level1Caption, backLuck;
        QString step, googas, speed, legend, keysStart, usageStart, refusal;
    };
    const std::vector<Case> cases{
        {"de-DE", "Zurück", "Schwer!", "Hilfe", "Level 1", "Pech!", "Wand oben, Juwel links",
         "Googa 1: 2 hoch, 3 links.", "Tempo 0,75",
         "Deine Figur: Kreis, gelb. Googa: Kreis, dunkel. Juwel: abgerundetes Quadrat, rosa. "
         "Tür: Quadrat, orange. Wand: Quadrat, blau.",
         "8 hoch, 2 runter, 4 links, 6 rechts. W: wo du bist.", "Aufruf: zorvik",
         "unbekannte Option „--fast“"},
        {"fr-FR", "Retour", "Difficile\u00a0!", "Aide", "Niveau 1", "Dommage",
         "mur en haut, gemme à gauche", "Googa 1\u00a0: 2 en haut, 3 à gauche.", "Vitesse 0,75",
         "Toi: cercle jaune. Googa: cercle foncé. Gemme: carré arrondi rose. Porte: carré "
         "orange. Mur: carré bleu.",
         "8 haut, 2 bas, 4 gauche, 6 droite. W: où tu es.", "Utilisation\u00a0: zorvik",
         "option inconnue «\u00a0--fast\u00a0»"},
        {"es-ES", "Volver", "¡Difícil!", "Ayuda", "Nivel 1", "Mala pata",
         "pared arriba, gema izquierda", "Googa 1: 2 arriba, 3 izquierda.", "Velocidad 0,75",
         "Tú: círculo amarillo. Googa: círculo oscuro. Gema: cuadrado redondeado rosa. Puerta: "
         "cuadrado naranja. Pared: cuadrado azul.",
         "8 arriba, 2 abajo, 4 izquierda, 6 derecha. W: dónde estás.", "Uso: zorvik",
         "opción desconocida «--fast»"},
    };
    BoardPlaces places;
    // Negative offsets are up and left, rows first: (-2, -3) is spoken as "2 hoch, 3 links", and
    // the first googa is number 1.
    places.googas = {{-2, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language.toStdString());
        // Made before the windows and kept to the end of the case, so that the windows, the speech
        // and the command line below are all asked while it exists.
        const ui::Translation translation({c.language});
        ASSERT_EQ(translation.language(), c.language.left(2));

        start();
        // Controls are found by their design names, which are the same in every language.
        click(W::Title, "cmdStart");
        EXPECT_EQ(shownText(control(W::Select, "cmdBack")), c.backButton);
        EXPECT_EQ(accessibleName(&control(W::Select, "Text1")), c.helpName);
        EXPECT_EQ(accessibleDescription(&control(W::Select, "Text2")), c.legend);
        click(W::Select, "cmdHard");
        EXPECT_EQ(shownText(control(W::Select, "txt1")), c.chosenHard);
        // The core keeps the design's words: what the rules compare and the logs and dumps hold.
        const Window& select = game().window(W::Select);
        EXPECT_EQ(select.live().controls[std::size_t(select.design().controlIndex("txt1"))].text,
                  "Hard!");
        EXPECT_EQ(game().window(W::Settings).live().caption, "hard");
        click(W::Select, "cmdLevel1");
        EXPECT_EQ(window(W::Level1).windowTitle(), c.level1Caption);
        typeDigit('8'); // into a wall
        // The step into the wall only dooms the player; the death timer's tick within this time
        // opens the game-over window.
        stepBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
        EXPECT_EQ(shownText(control(W::GameOver, "Label3")), c.backLuck);

        EXPECT_EQ(ui::spokenStep(wallUpGemLeft()), c.step);
        EXPECT_EQ(ui::spokenGoogas(places), c.googas);
        // The number follows the language as well: 0.75 is spoken with a decimal comma in all
        // three.
        EXPECT_EQ(ui::spokenSpeed(0.75), c.speed);
        EXPECT_TRUE(ui::keysHelp().startsWith(c.keysStart)) << ui::keysHelp().toStdString();
        EXPECT_TRUE(ui::usageText().startsWith(c.usageStart));
        EXPECT_EQ(commandLine({"--fast"}).refusal, c.refusal.toStdString());
    }
}

// Qt's own texts (its dialogs' buttons, its key names) come in the same language, where Debian's
// translations of Qt are installed.
TEST(Language, QtsOwnTextsFollowWhereTheSystemHasThem) {
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The translations belong to the system's Qt, so their absence skips the test rather than
    // failing it.
    if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
    const ui::Translation translation({QStringLiteral("de-DE")});
    // translate() gives back the source text when no translator knows it, so "Abbrechen" can only
    // come from a loaded German translation.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
}

// Without a language, with C, with one the game has no translation for and with English
// before a translated one, every text is the design's own, byte for byte.
TEST_F(LanguageDesk, EnglishIsExactlyAsDesigned) {
    const std::vector<QStringList> settings{{}, {"C"}, {"nl-NL"}, {"en-GB", "de-DE"}, {"en-US"}};
    for (const QStringList& wanted : settings) {
        SCOPED_TRACE(wanted.join(',').toStdString());
        const ui::Translation translation(wanted);
        EXPECT_EQ(translation.language(), std::nullopt);
        for (const char* text : ui::designTexts())
            EXPECT_EQ(ui::designText(text), QString::fromUtf8(text));

        // Every window's caption, name and control texts as the core holds them.
        auto checkShown = [&](W id) {
            SCOPED_TRACE(windowName(id).data());
            const Window& core = game().window(id);
            ui::GameWindow& shown = window(id);
            EXPECT_EQ(shown.windowTitle(), QString::fromStdString(core.live().caption));
            const WindowDesign& d = core.design();
            for (std::size_t i = 0; i < d.controls.size(); ++i) {
                QString text = QString::fromStdString(core.live().controls[i].text);
                // The core keeps "\r\n", while QPlainTextEdit::toPlainText() separates lines with
                // "\n"; without this, texts of several lines would never match.
                text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                EXPECT_EQ(shownText(*shown.control(int(i))), text) << d.controls[i].name;
                if (!d.controls[i].spokenName.empty()) {
                    EXPECT_EQ(accessibleName(shown.control(int(i))),
                              QString::fromUtf8(d.controls[i].spokenName.data()));
                }
            }
        };
        start();
        checkShown(W::Title);
        click(W::Title, "cmdStart");
        for (const char* button : {"cmdEasy", "cmdModerate", "cmdHard", "cmdInsane"}) {
            click(W::Select, button);
            checkShown(W::Select);
        }
        click(W::Select, "cmdLevel1");
        checkShown(W::Level1);
        typeDigit('8');
        stepBy(100);
        ASSERT_TRUE(onScreen(W::GameOver));
        checkShown(W::GameOver);
        // The design's own wording, expected letter for letter; the translations are keyed to it
        // as well.
        EXPECT_EQ(shownText(control(W::GameOver, "Label3")), "Back Luck");
        EXPECT_EQ(accessibleName(&window(W::GameOver)), "Zorvik, Game over");

        EXPECT_EQ(ui::spokenStep(wallUpGemLeft()), "wall up, gem left");
        // From the same place as the step above: a step names only what is there, while this names
        // the position, all four sides and the gems left.
        EXPECT_EQ(ui::spokenSurroundings(wallUpGemLeft()),
                  "Row 3, column 2. up wall, down nothing, left gem, right nothing. 4 gems left.");
        EXPECT_EQ(ui::spokenSpeed(0.75), "Speed 0.75");
        EXPECT_TRUE(ui::keysHelp().startsWith("8 up, 2 down, 4 left, 6 right. W: where you are."));
        EXPECT_EQ(ui::usageText(), QString::fromUtf8(ui::kUsage));
        // The refusal alone is "unknown option '--fast'"; refusalLines puts the program's name
        // before it and the hint on a second line.
        EXPECT_EQ(ui::refusalLines(commandLine({"--fast"})),
                  "zorvik: unknown option '--fast'\nTry 'zorvik --help'.\n");
    }
}

} // namespace zorvik::test
