#pragma once

#include "engine/surroundings.h"
#include "toolkit/window.h"

#include <QString>

namespace zorvik::ui {

// The hero's surroundings as a few short phrases, e.g. "Row 2, column 2. Up wall, down gem,
// left wall, right wall. 5 gems left."
QString spokenSurroundings(const Surroundings& s);

// What the legend's sample pieces look like beside the words of a legend text, from the
// window's pieces: "Your Guy: yellow circle. Googa: ..." The words are the text's non-blank
// lines, top to bottom, each beside the next piece down.
QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces);

} // namespace zorvik::ui
