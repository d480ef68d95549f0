#pragma once

#include "engine/forecast.h"
#include "engine/surroundings.h"
#include "toolkit/happening.h"
#include "toolkit/window.h"
#include "ui/sound/cue_player.h"

#include <QString>

namespace zorvik::ui {

// The hero's surroundings as a few short phrases, e.g. "Row 2, column 2. Up wall, down gem,
// left wall, right wall. 5 gems left."
QString spokenSurroundings(const Surroundings& s);

// What a step is told, short enough to keep up with the Googas: only the sides that hold
// something, e.g. "wall up, gem down"; "clear" when none does.
QString spokenStep(const Surroundings& s);
// "gem, 3 left"
QString spokenGemTaken(int gemsLeft);
// "door shown, 2 down, 3 left"
QString spokenDoorShown(CellOffset door);
// What killed the hero, said before anything else: "walked into a wall", "caught by Googa 2",
// "hit by a red door" (the sliding walls are the help text's red doors).
QString spokenDeath(happened::DeathBy by, int googaNumber);

// The answers of the query keys.
QString spokenPosition(const Surroundings& s); // "Row 3, column 2"
QString spokenAround(const Surroundings& s);   // "up nothing, down wall, left wall, right gem"
QString spokenGemsLeft(int gemsLeft);          // "4 gems left", "1 gem left"
QString spokenGoogas(const BoardPlaces& p);    // "Googa 1: 2 up, 3 left. Googa 2: 1 down."
QString spokenDoor(const BoardPlaces& p);      // "door: 3 down, 4 right", "door hidden"
// The first mover to come to the hero, numbered as O numbers the Googas: "Googa 1 next to you
// in 2 steps, from the left", "a red door reaches you in 1 step"; a step is one of its moves.
QString spokenApproach(const Approach& first, int moverNumber);
QString spokenNothingNear(int steps); // "nothing near in the next 4 steps"

// What the pause, the speed and the sound keys say they did.
QString spokenPaused(bool paused);     // "Paused", "Resumed"
QString spokenSpeed(double speed);     // "Speed 0.5"
QString spokenSound(SoundState state); // "Sound on", "Sound off", "Sound unavailable: ..."

// One cell under the reading cursor: what stands there, then where it is, e.g. "gem, row 3,
// column 2"; the hero is "you".
QString spokenCell(std::uint8_t contents, int row, int column);

// What the legend's sample pieces look like beside the words of a legend text, from the
// window's pieces: "Your Guy: yellow circle. Googa: ..." The words are the text's non-blank
// lines, top to bottom, each beside the next piece down.
QString legendDescription(std::string_view legendText, const std::vector<Piece>& pieces);

} // namespace zorvik::ui
