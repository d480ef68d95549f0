// Prints, for each level, the longest text of each kind that a screen reader is given while
// playing by ear, one a line: "<level>\t<kind>\t<text>". bench/speech/measure speaks them with
// espeak-ng and reports how long each takes. The longest are searched for: the hero on every
// cell of the board, the Googas where they stand over the first minute on easy, the door shown.

#include "app/program.h"
#include "level_route.h"
#include "ui/front/player_commands.h"
#include "ui/front/player_keys.h"
#include "ui/speech/spoken_text.h"

#include <cstdio>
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
            hero.left = 500.0f * float(column - 1);
            hero.top = 500.0f * float(row - 1);
            f(g, row, column);
        }
}
} // namespace

int main() {
    int number = 0;
    for (const test::LevelButton& button : test::kLevelButtons) {
        ++number;
        const LevelRules& level = *levelRules(button.window);
        Game opened = startProgram();
        test::openLevel(opened, button.window);
        std::map<std::string, QString> kinds;
        int gems = 0;
        onEveryCell(opened, level, [&](const Game& g, int row, int column) {
            const Surroundings s = *surroundings(g, level);
            gems = s.gemsLeft;
            longest(kinds, "step", ui::spokenStep(s));
            longest(kinds, "position (W)", ui::spokenPosition(s));
            longest(kinds, "around (A)", ui::spokenAround(s));
            longest(kinds, "cursor (arrows)",
                    QStringLiteral("edge, ") +
                        ui::spokenCell(contentsOf(g, level, row, column), row, column));
        });
        longest(kinds, "step with a gem taken",
                ui::spokenGemTaken(gems - 1) + QStringLiteral(". ") + kinds["step"]);
        longest(kinds, "gems left (G)", ui::spokenGemsLeft(gems));
        Game running = opened;
        for (std::int64_t t = 0; t <= 60'000; t += 250) {
            running.advanceTo(running.now() + 250);
            if (running.window(button.window).liveOrNull() == nullptr) break;
            onEveryCell(running, level, [&](const Game& g, int, int) {
                longest(kinds, "Googas (O)", ui::spokenGoogas(*boardPlaces(g, level)));
            });
        }
        Game door = opened;
        for (Piece& p : door.live(button.window).pieces)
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
    }
    return 0;
}
