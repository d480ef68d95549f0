#pragma once

#include "engine/surroundings.h"
#include "toolkit/window.h"

#include <QString>

namespace zorvik::ui {

// Which screen a window is, for a player who cannot see it.
QString screenName(WindowId id);

// The hero's surroundings as a few short phrases, e.g. "Row 2, column 2. Up wall, down gem,
// left wall, right wall. 5 gems left."
QString spokenSurroundings(const Surroundings& s);

// The accessible name of a control that shows no caption of its own; empty for the others.
QString controlName(WindowId window, std::string_view control);
enum class ControlReading {
    Text,          // read when the player goes to it
    AnnouncedText, // a new text is told at once, wherever the focus is
    Legend,        // words beside sample pieces: the pieces' looks are told with the words
};
ControlReading controlReading(WindowId window, std::string_view control);

// What the legend's sample pieces look like beside the words of a legend text, from the
// window's pieces: "Your Guy: yellow circle. Googa: ..." The words are the text's non-blank
// lines, top to bottom, each beside the next piece down.
QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces);

} // namespace zorvik::ui
