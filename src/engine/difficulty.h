#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace zorvik {

class Game;

// The difficulty words, easiest first; the level windows' load handlers compare the chosen
// word with each exactly.
inline constexpr std::array<std::string_view, 4> kDifficultyWords{"easy", "moderate", "hard",
                                                                  "insane"};

// The difficulty lives in the caption of the settings holder, a window never shown. Reading or
// writing it re-creates that window, hidden, when it is closed.
std::string_view difficulty(Game& game);
void setDifficulty(Game& game, std::string_view word);

// Where the chosen word stands in kDifficultyWords; none for a word that matches none.
std::optional<std::size_t> difficultyIndex(Game& game);

} // namespace zorvik
