#pragma once

#include "ui/sound/sound_cues.h"

#include <cstdint>
#include <vector>

namespace zorvik::ui {

// What the player is told of sound: off; on and heard; on, and heard once the sound server has
// taken the game's stream; on with no server to hear it through; on where the game cannot play
// sound at all.
enum class SoundState : std::uint8_t { Off, On, Connecting, NoServer, Unavailable };

// Where cues are heard: the desktop's sound server, or in tests a list.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(const std::vector<Cue>& cues) = 0;
    // Cuts off whatever is still sounding.
    virtual void silence() = 0;
    // On, Connecting or NoServer.
    virtual SoundState state() const = 0;
    // Sound was turned on again: a player without its server looks for it at once.
    virtual void lookAgain() = 0;
};

} // namespace zorvik::ui
