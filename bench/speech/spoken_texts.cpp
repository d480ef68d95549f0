// Prints, for each level, the longest text of each kind that a screen reader is given while
// playing by ear, one a line: "<level>\t<kind>\t<text>". bench/speech/measure speaks them with
// espeak-ng and reports how long each takes. The longest are searched for: the hero on every
// cell of the board, the Googas where they stand over the first minute on easy, the door shown.
// With --steps it prints instead every step text the level can say, once, beside what lies on
// the four sides (the same in every language): "<level>\t<sides>\t<text>", so that a step can
// be timed in each language against the same step in English. The language is the player's,
// chosen from the environment as the game chooses it (LANGUAGE=de ...).

#include "app/program.h"
#include "level_route.h"
#include "toolkit/cell.h"
#include "ui/front/player_commands.h"
#include "ui/front/player_keys.h"
#include "ui/language/translation.h"
#include "ui/speech/spoken_text.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {
using namespace zorvik;

void longest(std::map<std::string, QString>& kinds, const std::string& kind, const QString& text) {
    QString& kept = kinds[kind];
    if (text.size() > kept.size()) kept = text;
}

// The hero on every cell of the board, at the game as it stands.
template <typename F> void onEveryCell(const Game& game, const LevelRules& level, F&& f) {
    const std::optional<BoardPlaces> places = boardPlaces(game, level);
    for (int row = 1; row <= places->rows; ++row)
        for (int column = 1; column <= places->columns; ++column) {
            Game g = game;
            Piece& hero = g.piece(level.window, level.hero);
            hero.left = float(kCell * (column - 1));
            hero.top = float(kCell * (row - 1));
            f(g, row, column);
        }
}

// The four sides' contents, as the core reports them: "up,down,left,right".
std::string sidesKey(const Surroundings& s) {
    std::string key;
    for (std::uint8_t side : s.around) {
        if (!key.empty()) key += ',';
        key += std::to_string(side);
    }
    return key;
}

// Each level just opened, with its number (1 to 3), its window and its rules.
template <typename F> void onEveryLevel(F&& f) {
    int number = 0;
    for (const test::LevelButton& button : test::kLevelButtons) {
        Game opened = startProgram();
        test::openLevel(opened, button.window);
        f(++number, button.window, *levelRules(button.window), opened);
    }
}

void printSteps() {
    onEveryLevel([](int number, WindowId, const LevelRules& level, const Game& opened) {
        std::map<std::string, QString> steps;
        onEveryCell(opened, level, [&](const Game& g, int, int) {
            const Surroundings s = *surroundings(g, level);
            steps.emplace(sidesKey(s), ui::spokenStep(s));
        });
        for (const auto& [sides, text] : steps)
            std::printf("Level %d\t%s\t%s\n", number, sides.c_str(), text.toUtf8().constData());
    });
}

void printLongest() {
    onEveryLevel([](int number, WindowId window, const LevelRules& level, const Game& opened) {
        std::map<std::string, QString> kinds;
        int gems = 0;
        onEveryCell(opened, level, [&](const Game& g, int row, int column) {
            const Surroundings s = *surroundings(g, level);
            gems = s.gemsLeft;
            longest(kinds, "step", ui::spokenStep(s));
            longest(kinds, "position (W)", ui::spokenPosition(s));
            longest(kinds, "around (A)", ui::spokenAround(s));
            // At the board's edge, as the reading cursor says it.
            longest(kinds, "cursor (arrows)",
                    QCoreApplication::translate("Spoken", "edge, %1")
                        .arg(ui::spokenCell(contentsOf(g, level, row, column), row, column)));
        });
        longest(kinds, "step with a gem taken",
                ui::spokenGemTaken(gems - 1) + QStringLiteral(". ") + kinds["step"]);
        longest(kinds, "gems left (G)", ui::spokenGemsLeft(gems));
        Game running = opened;
        for (std::int64_t t = 0; t <= 60'000; t += 250) {
            running.advanceTo(running.now() + 250);
            if (running.window(window).liveOrNull() == nullptr) break;
            onEveryCell(running, level, [&](const Game& g, int, int) {
                longest(kinds, "Googas (O)", ui::spokenGoogas(*boardPlaces(g, level)));
            });
        }
        Game door = opened;
        for (Piece& p : door.live(window).pieces)
            if (p.name.starts_with("imgDoor")) p.visible = true;
        onEveryCell(door, level, [&](const Game& g, int, int) {
            const BoardPlaces places = *boardPlaces(g, level);
            longest(kinds, "door (D)", ui::spokenDoor(places));
            longest(kinds, "door shown", ui::spokenDoorShown(*places.door));
        });
        for (bool paused : {true, false}) longest(kinds, "pause (P)", ui::spokenPaused(paused));
        for (double speed : ui::PlayerCommands::kSpeeds)
            longest(kinds, "speed (minus, plus)", ui::spokenSpeed(speed));
        for (ui::SoundState state :
             {ui::SoundState::Off, ui::SoundState::On, ui::SoundState::Connecting,
              ui::SoundState::NoServer, ui::SoundState::Unavailable})
            longest(kinds, "sound (S)", ui::spokenSound(state));
        longest(kinds, "help (H)", ui::keysHelp());
        for (const auto& [kind, text] : kinds)
            std::printf("Level %d\t%s\t%s\n", number, kind.c_str(), text.toUtf8().constData());
    });
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // which the translations are looked up through
    const ui::Translation translation(QLocale::system().uiLanguages());
    if (argc > 1 && std::strcmp(argv[1], "--steps") == 0)
        printSteps();
    else
        printLongest();
    return 0;
}
