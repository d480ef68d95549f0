/*
 * Keeps the chosen difficulty as text in the settings holder's caption and turns it into an index
 * on request.
 */
#include "engine/difficulty.h"

#include "toolkit/game.h"

namespace zorvik {

std::string_view difficulty(Game& game) {
    return game.caption(WindowId::Settings);
}

void setDifficulty(Game& game, std::string_view word) {
    game.setCaption(WindowId::Settings, word);
}

std::optional<std::size_t> difficultyIndex(Game& game) {
    const std::string_view word = difficulty(game);
    // Case counts: "hard" gives 2, "Hard" gives none.
    for (std::size_t d = 0; d < kDifficultyWords.size(); ++d)
        if (word == kDifficultyWords[d]) return d;
    return std::nullopt;
}

} // namespace zorvik
