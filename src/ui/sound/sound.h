#pragma once

#include "toolkit/game.h"
#include "ui/sound/cue_player.h"
#include "ui/sound/sound_cues.h"

#include <QAccessible>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace zorvik::ui {

// What the player hears of the levels: after each change that the screen shows, the boards are
// read as the screen reads them and what moved or happened is played as cues. Sound is on while
// an assistive technology listens, when the command line asks for it, and as the player last
// set it; it is silent while the game is paused. It never changes the game,
// and the sound server is only reached once sound is first on.
class Sound final : public QAccessible::ActivationObserver {
public:
    using PlayerMaker = std::function<std::unique_ptr<CuePlayer>()>;
    // `asked`: the command line asked for sound. `makePlayer` is called once, when sound is
    // first on; a null player leaves the game silent.
    Sound(bool asked, PlayerMaker makePlayer);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    ~Sound() override;

    bool isOn() const { return on_; }
    // Off, or on and whether it is heard.
    SoundState state() const;
    // On again, a player that lost its server looks for it at once.
    void setOn(bool on);
    void setPaused(bool paused);
    // After each refresh of the windows.
    void heard(const Game& game);
    void accessibilityActiveChanged(bool active) override;

private:
    struct Board {
        const LiveState* live = nullptr; // the opening that `sight` is of
        std::optional<BoardSight> sight;
    };
    bool asked_;
    bool on_ = false;
    bool paused_ = false;
    PlayerMaker makePlayer_;
    std::unique_ptr<CuePlayer> player_;
    bool playerMade_ = false;
    std::array<Board, kWindowCount> boards_;
};

} // namespace zorvik::ui
