#pragma once

#include "ui/access/cue_player.h"
#include "ui/access/pulse_library.h"
#include "ui/access/sound_mixer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvik::ui {

// Plays cues through the desktop's sound server. The client runs on the GUI thread's own GLib
// loop, so a stream that sounds wakes one thread, when the server asks for the next 20 ms, and
// no other thread is woken to pass the samples on. The stream is corked and emptied as soon as
// all is quiet, so a silent game costs no wakeups.
class SoundOutput final : public CuePlayer {
public:
    // Null, after one line on stderr saying that sound is off, where no sound server runs, its
    // client library is not installed or the event loop is not GLib's. Never starts a sound server.
    // Connects in the background: a server that refuses, or goes away later, is told in one line
    // too, and the game plays on silently.
    static std::unique_ptr<SoundOutput> open();
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput() override;

    void play(const std::vector<Cue>& cues) override;
    void silence() override;

private:
    explicit SoundOutput(const PulseLibrary& pulse);
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writable(pa_stream* stream, std::size_t bytes, void* self);
    void openStream();
    void write(std::size_t bytes);
    void wake();
    void rest();
    void letGo(pa_operation* operation);
    void fail(const char* why);

    PulseLibrary pulse_;
    pa_glib_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool ready_ = false;   // the stream is connected
    bool running_ = false; // and not corked
    bool failed_ = false;
    SoundMixer mixer_;
    std::vector<std::int16_t> frames_; // kept between requests, fifty a second while it sounds
    std::size_t quietBytes_ = 0;       // silence written since the last cue ended
};

} // namespace zorvik::ui
