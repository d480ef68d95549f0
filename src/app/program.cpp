/*
 * Joins the window designs and the three levels into one program: the design table feeds each new
 * Game, and two linear searches match a window id against what each level declares about itself.
 */
#include "app/program.h"

#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "screens/game_over.h"
#include "screens/select.h"
#include "screens/settings.h"
#include "screens/title.h"

namespace zorvik {

const Game::Designs& windowDesigns() {
    // Built on the first call and kept. Level 3 stands last, after the settings holder, because
    // the order follows WindowId and not the level numbers.
    static const Game::Designs designs{
        &level1::design(),    &level2::design(),    &screens::title(), &screens::select(),
        &screens::gameOver(), &screens::settings(), &level3::design()};
    return designs;
}

const LevelRules* levelRules(WindowId id) {
    for (const LevelRules* level : {&level1::rules(), &level2::rules(), &level3::rules()})
        if (level->window == id) return level;
    return nullptr;
}

const MoverTimetable* moverTimetable(WindowId id) {
    for (const MoverTimetable* level :
         {&level1::moverTimetable(), &level2::moverTimetable(), &level3::moverTimetable()})
        if (level->window == id) return level;
    return nullptr;
}

Game startProgram(TimerOrder order) {
    Game game(windowDesigns(), order);
    game.open(WindowId::Title);
    return game;
}

} // namespace zorvik
