// Every text the windows show fits its control, wrapped where the control wraps, with no word
// cut off, at the scale the suite runs at.

#include "every_window.h"
#include "text_fit.h"
#include "ui/language/translation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTranslator>

namespace zorvik::test {

namespace {
using W = WindowId;

// One line per overflow and an empty string for none, so a single search covers all the reports of
// a window.
std::string joined(const std::vector<Overflow>& overflows) {
    std::string all;
    for (const Overflow& o : overflows) all += o.said + "\n";
    return all;
}
} // namespace

class TextFit : public EveryWindow<Desk> {};

// ADD_FAILURE does not stop the visit, so one run lists the overflows of every window visited
// instead of ending at the first.
TEST_F(TextFit, EveryTextFitsAsDesigned) {
    visitEveryWindow([](const ui::GameWindow& window, const std::string& state) {
        for (const Overflow& overflow : textOverflows(window))
            ADD_FAILURE() << state << ": " << overflow.said;
    });
}

TEST_F(TextFit, EveryTextFitsInEachLanguage) {
    const QStringList languages = ui::availableLanguages();
    // Without this check a list that came back empty would let the loop below pass having measured
    // nothing.
    for (const char* expected : {"de", "fr", "es"})
        EXPECT_TRUE(languages.contains(QLatin1String(expected))) << expected;
    for (const QString& language : languages) {
        // The translation lives for one turn of the loop and is gone before the next language's is
        // made. The assertion after it stops the test if another language was taken than the one
        // asked for.
        const ui::Translation translation({language});
        ASSERT_EQ(translation.language(), language);
        visitEveryWindow([&](const ui::GameWindow& window, const std::string& state) {
            // Shows that the windows really are translated: were the English caption still on the
            // button, the fit of English text would be measured under another language's name.
            if (window.id() == W::Select) {
                EXPECT_NE(static_cast<QPushButton&>(control(W::Select, "cmdBack")).text(),
                          "Back to Title")
                    << "the windows are in " << language.toStdString();
            }
            for (const Overflow& overflow : textOverflows(window))
                ADD_FAILURE() << language.toStdString() << ", " << state << ": " << overflow.said;
        });
    }
}

// Each kind of control given a text that does not fit, the way a translation might not.
TEST_F(TextFit, ATextThatDoesNotFitIsFoundInEachKindOfControl) {
    struct Case {
        const char* what;
        W window;
        const char* control; // none: the caption
        QString text;
        const char* found; // what the report says
    };
    // Forty short lines: none is too wide, so only the height can overflow.
    const QString manyLines = QStringLiteral("line\n").repeated(40);
    const Case cases[] = {
        {"a button's text wider than the button", W::Title, "cmdStart", "Start the game",
         "cmdStart"},
        {"a button's lines taller than the button", W::Select, "cmdEasy", "Easy\nEasy\nEasy",
         "cmdEasy"},
        {"a label wrapped below its bottom", W::Select, "Label2", "DIFFICULTY SELECTION AT ONCE",
         "Label2"},
        {"a word longer than its label", W::GameOver, "Label3", "Backluckluckluck", "Label3"},
        {"a line box's text wider than the box", W::Select, "txt1", "Moderately hard!", "txt1"},
        {"a text box's lines below its bottom", W::Select, "Text2", manyLines, "Text2"},
        {"a word broken across a text box's lines", W::Select, "Text1",
         QStringLiteral("Zorvik").repeated(10), "a word broken across lines"},
        {"a caption into the title bar's close button", W::Title, nullptr,
         "Zorvik, the game of gems, doors, walls, red doors and Googas, on three levels",
         "caption"},
    };
    // Every case walks from a new start through the title and select windows. The title case then
    // goes back, and the game-over case lets the hero die, as that window appears only after a
    // death tick.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        click(W::Title, "cmdStart");
        click(W::Select, "cmdModerate");
        if (c.window == W::GameOver) {
            openLevel("cmdLevel1");
            typeDigit('8'); // from (500, 500) onto Barrier(64)
            advanceBy(100);
        } else if (c.window == W::Title) {
            click(W::Select, "cmdBack");
        }
        ui::GameWindow& w = window(c.window);
        // The window must fit before its text is changed, or an overflow already there could pass
        // for the one the case provokes.
        ASSERT_TRUE(textOverflows(w).empty()) << joined(textOverflows(w));
        if (!c.control) {
            w.setWindowTitle(c.text);
        } else {
            QWidget& target = control(c.window, c.control);
            // The four classes do not derive from one another, so at most one cast succeeds and
            // one text is set; the others give null.
            if (auto* button = qobject_cast<QPushButton*>(&target)) button->setText(c.text);
            if (auto* label = qobject_cast<QLabel*>(&target)) label->setText(c.text);
            if (auto* line = qobject_cast<QLineEdit*>(&target)) line->setText(c.text);
            if (auto* edit = qobject_cast<QPlainTextEdit*>(&target)) edit->setPlainText(c.text);
        }
        settle();
        const std::string found = joined(textOverflows(w));
        // Most cases look for the control's name in the report. The broken word looks for the
        // reason instead, since Text1 could also be reported for another overflow.
        EXPECT_NE(found.find(c.found), std::string::npos) << found;
    }
}

// A translation whose word for the paused mark is too long for the band across a board.
TEST_F(TextFit, APausedWordWiderThanItsBandIsFound) {
    // Answers for one word of one context: "PAUSED" eight times over, 48 letters without a space.
    // The null string for all else makes Qt go on to the next translator or the source text, so
    // the other texts stay as they were.
    class LongPausedWord : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*,
                          int) const override {
            return QLatin1String(context) == "GameWindow" && QLatin1String(source) == "PAUSED"
                       ? QStringLiteral("PAUSED").repeated(8)
                       : QString();
        }
        // A QTranslator with nothing loaded counts as empty, and Qt sends no LanguageChange event
        // when an empty one is installed.
        bool isEmpty() const override { return false; }
    };
    start();
    click(W::Title, "cmdStart");
    click(W::Select, "cmdModerate");
    openLevel("cmdLevel1");
    ui::GameWindow& level = window(W::Level1);
    ASSERT_TRUE(textOverflows(level).empty()) << joined(textOverflows(level));
    LongPausedWord longWord;
    QCoreApplication::installTranslator(&longWord);
    // The report is taken while the translator is installed; the check waits until it is removed,
    // so the long word does not outlast the measurement.
    const std::string found = joined(textOverflows(level));
    QCoreApplication::removeTranslator(&longWord);
    EXPECT_NE(found.find("paused: \"PAUSEDPAUSED"), std::string::npos) << found;
}

} // namespace zorvik::test
