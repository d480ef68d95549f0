#pragma once

#include "ui/sound/pulse_library.h"
#include "ui/sound/sound_server_watch.h"

#include <cstdint>
#include <memory>

namespace zorvik::bench {

// A sound server that plays nothing, for measuring what the game does to feed one: the output
// connects at once and is granted the buffer it asks for; every sample written is taken into a
// checksum; and while the stream runs, the server asks for the next tenth of a second each
// time a tenth of a second of its clock has gone, as a real server does. One at a time.
class SilentServer {
public:
    SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    ~SilentServer();

    static ui::PulseLibrary library();
    std::unique_ptr<ui::SoundServerWatch> watch() const;

    double now() const { return now_; }
    // Lets the clock go on to `seconds`, and the server make the requests that fall by then.
    void runTo(double seconds);
    // When the next request falls, if the stream runs.
    double nextRequest() const;

    // What the output wrote: every sample, in order and wherever it went, folded together.
    std::uint64_t checksum() const { return checksum_; }
    std::int64_t bytesWritten() const { return bytes_; }

private:
    friend struct Callbacks;
    void connected();

    double now_ = 0;
    pa_buffer_attr granted_{}; // what the output asked for
    bool running_ = false;
    double nextRequest_ = 0;
    std::uint64_t checksum_ = 0xcbf29ce484222325u;
    std::int64_t bytes_ = 0;
    pa_context_notify_cb_t contextChanged_ = nullptr;
    void* contextData_ = nullptr;
    pa_stream_notify_cb_t streamChanged_ = nullptr;
    void* streamData_ = nullptr;
    pa_stream_request_cb_t writable_ = nullptr;
    void* writableData_ = nullptr;
    bool contextReady_ = false, contextToTell_ = false;
    bool streamReady_ = false, streamToTell_ = false;
};

} // namespace zorvik::bench
