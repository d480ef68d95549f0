#pragma once

#include "ui/sound/cue_player.h"
#include "ui/sound/pulse_library.h"
#include "ui/sound/sound_mixer.h"
#include "ui/sound/sound_server_watch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace zorvik::ui {

// Plays cues through the desktop's sound server. The client runs on the GUI thread's own GLib
// loop, so no other thread is woken to pass the samples on. The server holds a long buffer and
// asks for a tenth of a second at a time; a new cue is mixed into what it holds but has not
// played yet, a few milliseconds from where it plays, so it is heard at once all the same. The
// stream is corked and emptied as soon as all is quiet, so a silent game costs no wakeups.
//
// A server that goes away, refuses the game, or is not there yet is told in one line on stderr,
// and the game plays on silently; when the server comes (back), sound comes back by itself,
// with one line too.
class SoundOutput final : public CuePlayer {
public:
    // Seconds on a steady clock.
    using Clock = std::function<double()>;

    // Null, after one line on stderr saying that sound is off, where the client library is not
    // installed, the event loop is not GLib's or there is no place to look for a server. Never
    // starts a sound server.
    static std::unique_ptr<SoundOutput> open();
    SoundOutput(const PulseLibrary& pulse, std::unique_ptr<SoundServerWatch> server, Clock clock);
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput() override;

    void play(const std::vector<Cue>& cues) override;
    void silence() override;
    SoundState state() const override;
    void lookAgain() override;

private:
    static void contextChanged(pa_context* context, void* self);
    static void streamChanged(pa_stream* stream, void* self);
    static void writable(pa_stream* stream, std::size_t bytes, void* self);
    void tryServer();
    void connect();
    void openStream();
    void streamReady();
    void append(std::size_t bytes);
    void playAhead(const std::vector<Cue>& cues);
    bool send(std::span<const float> mixed, std::int64_t framesBack);
    std::int64_t heardBy() const;
    void wake();
    void rest();
    void letGo(pa_operation* operation);
    void sayOff(const char* why);
    void lose(const char* why);
    void release();

    PulseLibrary pulse_;
    std::unique_ptr<SoundServerWatch> server_;
    Clock clock_;
    pa_glib_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr; // one for each connection: a lost one cannot connect again
    pa_stream* stream_ = nullptr;
    bool ready_ = false;   // the stream is connected
    bool running_ = false; // and not corked
    bool toldOff_ = false; // the player was told that sound is off, and not yet that it is back
    int retryMs_;
    SoundMixer mixer_;

    // Frames in the stream since it last started, by what was written and by where the server
    // read at its last request; the buffer the server granted.
    std::int64_t written_ = 0;
    std::int64_t readAt_ = 0;
    double readTime_ = 0;
    std::int64_t bufferFrames_ = 0;
    std::int64_t soundEnd_ = 0; // the frame after the last that a cue sounded in
    // What the last frames written add up to, before the limiter, for the cues mixed into them.
    std::vector<float> queued_;
    std::vector<float> mixed_;         // kept between requests, as are the frames:
    std::vector<std::int16_t> frames_; // ten a second while it sounds
};

} // namespace zorvik::ui
