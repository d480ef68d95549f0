/*
 * Stores the chosen difficulty word as the settings holder's caption, where the level load
 * handlers read it, then reveals the level controls and echoes the choice in the select window.
 */
#include "app/difficulty.h"

#include "toolkit/game.h"

namespace zorvik {

void chooseDifficulty(Game& game, const Difficulty& difficulty) {
    constexpr WindowId select = WindowId::Select;
    const WindowDesign& d = game.window(select).design();
    game.setCaption(kSettingsHolder, difficulty.word);
    for (std::string_view shown : {"cmdLevel1", "cmdLevel2", "cmdLevel3", "Label1"})
        game.setControlVisible(select, d.controlIndex(shown), true);
    game.setControlText(select, d.controlIndex("txt1"), difficulty.echo);
}

} // namespace zorvik
