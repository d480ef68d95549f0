#pragma once

#include "ui/access/sound_cues.h"

#include <vector>

namespace zorvik::ui {

// Where cues are heard: the desktop's sound server, or in tests a list.
class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    virtual void play(const std::vector<Cue>& cues) = 0;
    // Cuts off whatever is still sounding.
    virtual void silence() = 0;
};

} // namespace zorvik::ui
