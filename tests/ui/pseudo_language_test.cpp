// The game in a pseudo-language made from the translation sources, every letter a look-alike
// and every text a third longer: a text still in plain letters did not go through the
// translation, and a text that overflows would not fit a longer language either.

#include "every_window.h"
#include "installed_translation.h"
#include "listening.h"
#include "text_fit.h"
#include "ui/front/player_keys.h"
#include "ui/speech/spoken_text.h"
#include "ui/start/command_line.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <utility>

namespace zorvik::test {

namespace {
using W = WindowId;

// Two plain letters side by side: the pseudo-language has none. A letter alone may be a key's
// own name ("W: ..."), which stays as it is in every language.
bool untranslated(const QString& text) {
    static const QRegularExpression plainLetters(QStringLiteral("[A-Za-z]{2}"));
    return text.contains(plainLetters);
}

QString shownText(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control)) return line->text();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(&control))
        return edit->toPlainText();
    return {};
}

// What the window shows and what a screen reader is told of it: its caption, each control's
// text, and every name and description of the window and of the widgets in it.
QStringList everyText(const ui::GameWindow& window) {
    QStringList texts{window.windowTitle()};
    for (std::size_t i = 0; i < window.design().controls.size(); ++i)
        texts << shownText(*window.control(int(i)));
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>()) widgets << child;
    for (const QWidget* w : widgets) texts << w->accessibleName() << w->accessibleDescription();
    return texts;
}
} // namespace

class PseudoLanguage : public EveryWindow<Listening> {
protected:
    void SetUp() override {
        EveryWindow<Listening>::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(pseudo.installed()) << "no pseudo-translation at " << ZORVIK_PSEUDO_TRANSLATION;
    }
    void press(int k, const char* text) { key(k, QString::fromLatin1(text)); }

    InstalledTranslation pseudo{QStringLiteral(ZORVIK_PSEUDO_TRANSLATION)};
};

// Each label is as wide as the design's English words, so a text a third longer cannot fit
// one; a translation is shortened to fit it instead, as the languages' own fit test holds.
// Every other control has room for a third more.
TEST_F(PseudoLanguage, EveryShownTextIsTranslatedAndFitsWhereTheDesignLeftRoom) {
    visitEveryWindow([](ui::GameWindow& window, const std::string& state) {
        window.drawOwnTitleBar(); // whose name a screen reader reads too
        for (const QString& text : everyText(window))
            EXPECT_FALSE(untranslated(text)) << state << ": \"" << text.toStdString() << "\"";
        const WindowDesign& design = window.design();
        for (const Overflow& overflow : textOverflows(window)) {
            const int c = design.controlIndex(overflow.control);
            if (c < 0 || design.controls[std::size_t(c)].kind != ControlKind::Label)
                ADD_FAILURE() << state << ": " << overflow.said;
        }
    });
}

// What a level says when the player acts: a step, a gem taken, each query key's answer, the
// repeat, the help, the speed, the pause with the reading cursor, and a death.
TEST_F(PseudoLanguage, EveryAnswerALevelSpeaksIsTranslated) {
    start();
    openLevel("cmdLevel1");
    const std::pair<int, const char*> keys[] = {
        {Qt::Key_2, "2"}, {Qt::Key_8, "8"},     {Qt::Key_W, "w"},    {Qt::Key_A, "a"},
        {Qt::Key_G, "g"}, {Qt::Key_D, "d"},     {Qt::Key_O, "o"},    {Qt::Key_R, "r"},
        {Qt::Key_H, "h"}, {Qt::Key_Minus, "-"}, {Qt::Key_Plus, "+"}, {Qt::Key_P, "p"},
        {Qt::Key_Up, ""}, {Qt::Key_Up, ""},     {Qt::Key_P, "p"}};
    for (auto [k, text] : keys) {
        SCOPED_TRACE(text);
        press(k, text);
        const QStringList said = heard();
        EXPECT_FALSE(said.isEmpty()) << "nothing said";
        for (const QString& s : said) EXPECT_FALSE(untranslated(s)) << s.toStdString();
    }
    press(Qt::Key_8, "8"); // into the wall
    advanceBy(100);
    for (const QString& s : heard()) EXPECT_FALSE(untranslated(s)) << s.toStdString();
}

// What no short walk comes to: every state of the sound, every cause of death, the door shown,
// one gem and many, the hero under the reading cursor; and what the command line answers.
TEST_F(PseudoLanguage, EveryOtherTextSpokenOrPrintedIsTranslated) {
    QStringList said{ui::keysHelp(),
                     ui::spokenDoorShown({2, -3}),
                     ui::spokenGemsLeft(1),
                     ui::spokenGemsLeft(5),
                     ui::spokenGemTaken(1),
                     ui::spokenCell(kHero, 2, 2),
                     ui::spokenCell(kWall | kDoor | kGem | kGooga | kSlidingWall, 1, 1)};
    for (ui::SoundState state :
         {ui::SoundState::Off, ui::SoundState::On, ui::SoundState::Connecting,
          ui::SoundState::NoServer, ui::SoundState::Unavailable})
        said << ui::spokenSound(state);
    for (happened::DeathBy by :
         {happened::DeathBy::Barrier, happened::DeathBy::Googa, happened::DeathBy::SlidingWall})
        said << ui::spokenDeath(by, 2);
    // The command line's answers, which the game prints in the player's language too; the
    // program's name before a refusal and what the player typed, quoted, stay as they are.
    said << ui::usageText();
    static const QRegularExpression asTyped(QStringLiteral("^zorvik: |'[^']*'"));
    for (const char* wrong : {"--loud", "--speed=9"}) {
        const char* args[] = {"zorvik", wrong};
        said << ui::refusalLines(ui::readCommandLine(2, args)).remove(asTyped);
    }
    for (const QString& s : said) EXPECT_FALSE(untranslated(s)) << s.toStdString();

    // The numbers still stand where the translation puts its arguments.
    EXPECT_TRUE(ui::spokenDoorShown({2, -3}).contains(QRegularExpression("2.*3")));
    EXPECT_TRUE(ui::spokenCell(kGem, 4, 7).contains(QRegularExpression("4.*7")));
}

} // namespace zorvik::test
