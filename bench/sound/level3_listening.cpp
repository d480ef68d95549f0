/*
 * Plays a copy of the opened game to the end of the stretch, one due event at a time, and passes
 * what happened to a sound whose output writes to the silent server.
 */
#include "level3_listening.h"

#include "levels/level3/level3.h"
#include "silent_server.h"
#include "ui/sound/sound.h"
#include "ui/sound/sound_output.h"

#include <memory>
#include <vector>

namespace zorvik::bench {

Listened listenToLevel3(const Game& opened, double seconds) {
    Game game = opened;
    game.keepHappenings(true);
    // Declared before the sound, whose callbacks refer to it, so that it is destroyed after the
    // sound.
    SilentServer server;
    server.runTo(double(game.now()) / 1000);
    ui::Sound sound(true, [&server] {
        return std::make_unique<ui::SoundOutput>(SilentServer::library(), server.watch(),
                                                 [&server] { return server.now(); });
    });
    const std::int64_t end = game.now() + std::int64_t(seconds * 1000);
    std::vector<Happening> happened;
    for (std::optional<std::int64_t> due = game.nextDue(); due && *due <= end;
         due = game.nextDue()) {
        // Requests falling up to this event are served first, so they are mixed without the sounds
        // it sets off.
        server.runTo(double(*due) / 1000);
        game.advanceTo(*due);
        game.takeHappenings(happened);
        sound.heard(game, happened);
    }
    server.runTo(double(end) / 1000);
    const LiveState& live = game.window(WindowId::Level3).live();
    return {server.checksum(), server.bytesWritten(),
            live.pieces[std::size_t(level3::hero)].visible};
}

} // namespace zorvik::bench
