/*
 * Stands in for the PulseAudio library with a table of functions that hand out dummy handles,
 * grant the buffer asked for and hash what is written. The functions reach the live server through
 * one pointer, so it has to exist while they are used. Connecting only sets flags; the next runTo
 * tells the stored callbacks, then steps the clock from request to request, and what the output
 * writes in answer goes into the checksum.
 */
#include "silent_server.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace zorvik::bench {

namespace {
// The library's functions are plain pointers that carry no object, so they find the server here;
// null while there is none.
SilentServer* current = nullptr;
constexpr double kRequestSeconds = 0.1;

// Each T has its own static, so handles of different types differ and none is null. They serve
// only as tokens: nothing here reads through them.
template <class T> T* handle() {
    static char object;
    return reinterpret_cast<T*>(&object);
}

// Eight bytes at a time, so that the stand-in costs little beside what it measures.
std::uint64_t folded(std::uint64_t hash, const void* data, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    std::uint64_t word = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes; i += 8) {
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 0x100000001b3u;
    }
    // The last 0 to 7 bytes, padded with zeros: 20 bytes make two whole words, then one from the 4
    // left over. This step runs even when nothing is left.
    word = 0;
    std::memcpy(&word, p + i, bytes - i);
    return (hash ^ word) * 0x100000001b3u;
}

// Gives one fixed address and drops the callback, so no change of server is ever reported.
struct Watch final : ui::SoundServerWatch {
    std::optional<std::string> address() const override { return "unix:/silent"; }
    void watch(std::function<void()>) override {}
    void retryAfter(int) override {}
    void stop() override {}
};
} // namespace

// The library's entry points, as plain functions that reach the one server.
struct Callbacks {
    static void contextCallback(pa_context*, pa_context_notify_cb_t cb, void* data) {
        current->contextChanged_ = cb;
        current->contextData_ = data;
    }
    static void streamCallback(pa_stream*, pa_stream_notify_cb_t cb, void* data) {
        current->streamChanged_ = cb;
        current->streamData_ = data;
    }
    static void writeCallback(pa_stream*, pa_stream_request_cb_t cb, void* data) {
        current->writable_ = cb;
        current->writableData_ = data;
    }
    static int write(pa_stream*, const void* data, std::size_t bytes, pa_free_cb_t,
                     std::int64_t offset, pa_seek_mode_t seek) {
        SilentServer& s = *current;
        // Offset and seek mode are hashed as well, so the same samples put elsewhere in the stream
        // give another checksum.
        s.checksum_ = folded(s.checksum_, &offset, sizeof offset);
        s.checksum_ = folded(s.checksum_, &seek, sizeof seek);
        s.checksum_ = folded(s.checksum_, data, bytes);
        s.bytes_ += std::int64_t(bytes);
        return 0;
    }
    static pa_operation* cork(pa_stream*, int corked, pa_stream_success_cb_t, void*) {
        SilentServer& s = *current;
        // Only a stopped stream gets a new schedule: started at 2.0 s, it is first asked at 2.1 s.
        // Uncorking a running one leaves its next request where it was.
        if (!corked && !s.running_) s.nextRequest_ = s.now_ + kRequestSeconds;
        s.running_ = !corked;
        return nullptr;
    }
};

SilentServer::SilentServer() {
    current = this;
}

SilentServer::~SilentServer() {
    current = nullptr;
}

ui::PulseLibrary SilentServer::library() {
    ui::PulseLibrary p;
    p.pa_glib_mainloop_new = [](GMainContext*) { return handle<pa_glib_mainloop>(); };
    p.pa_glib_mainloop_get_api = [](pa_glib_mainloop*) { return handle<pa_mainloop_api>(); };
    p.pa_glib_mainloop_free = [](pa_glib_mainloop*) {};
    p.pa_proplist_new = [] { return handle<pa_proplist>(); };
    p.pa_proplist_sets = [](pa_proplist*, const char*, const char*) { return 0; };
    p.pa_proplist_free = [](pa_proplist*) {};
    p.pa_context_new_with_proplist = [](pa_mainloop_api*, const char*, const pa_proplist*) {
        return handle<pa_context>();
    };
    p.pa_context_set_state_callback = &Callbacks::contextCallback;
    // The connection is made on the next run of the clock, as a real one comes on the loop.
    p.pa_context_connect = [](pa_context*, const char*, pa_context_flags_t, const pa_spawn_api*) {
        current->contextReady_ = current->contextToTell_ = true;
        return 0;
    };
    p.pa_context_get_state = [](const pa_context*) {
        return current->contextReady_ ? PA_CONTEXT_READY : PA_CONTEXT_CONNECTING;
    };
    p.pa_context_disconnect = [](pa_context*) {};
    p.pa_context_unref = [](pa_context*) {};
    p.pa_stream_new = [](pa_context*, const char*, const pa_sample_spec*, const pa_channel_map*) {
        return handle<pa_stream>();
    };
    p.pa_stream_set_state_callback = &Callbacks::streamCallback;
    p.pa_stream_set_write_callback = &Callbacks::writeCallback;
    p.pa_stream_connect_playback = [](pa_stream*, const char*, const pa_buffer_attr* asked,
                                      pa_stream_flags_t, const pa_cvolume*, pa_stream*) {
        // Copied, because later calls read it: tlength as the writable size, minreq as the size of
        // each request.
        current->granted_ = *asked;
        current->streamReady_ = current->streamToTell_ = true;
        return 0;
    };
    p.pa_stream_get_state = [](const pa_stream*) {
        return current->streamReady_ ? PA_STREAM_READY : PA_STREAM_CREATING;
    };
    p.pa_stream_get_buffer_attr = [](pa_stream*) -> const pa_buffer_attr* {
        return &current->granted_;
    };
    // Emptied whenever the output rests, so the whole buffer is free when it wakes.
    p.pa_stream_writable_size = [](const pa_stream*) {
        return std::size_t(current->granted_.tlength);
    };
    p.pa_stream_write = &Callbacks::write;
    p.pa_stream_cork = &Callbacks::cork;
    p.pa_stream_flush = [](pa_stream*, pa_stream_success_cb_t, void*) {
        return static_cast<pa_operation*>(nullptr);
    };
    p.pa_stream_disconnect = [](pa_stream*) { return 0; };
    p.pa_stream_unref = [](pa_stream*) {};
    p.pa_operation_unref = [](pa_operation*) {};
    return p;
}

std::unique_ptr<ui::SoundServerWatch> SilentServer::watch() const {
    return std::make_unique<Watch>();
}

// The context's news first: the output opens its stream when it hears it.
void SilentServer::connected() {
    // Each flag is cleared before its callback runs, so the news is told once. A stream connected
    // inside the first callback sets the second flag, and is told of in this same call.
    if (std::exchange(contextToTell_, false) && contextChanged_)
        contextChanged_(handle<pa_context>(), contextData_);
    if (std::exchange(streamToTell_, false) && streamChanged_)
        streamChanged_(handle<pa_stream>(), streamData_);
}

double SilentServer::nextRequest() const {
    // While the stream is stopped, a time far beyond any the clock reaches stands for no request.
    return running_ ? nextRequest_ : 1e300;
}

void SilentServer::runTo(double seconds) {
    connected();
    // With the next request at 0.1, running to 0.25 asks at 0.1 and 0.2 and leaves the next at
    // 0.3. The clock and the schedule move before the callback, so the output reads the request's
    // own time, and a restart from inside it is not overwritten. The running flag is read again
    // each round, since the callback may cork the stream.
    while (running_ && nextRequest_ <= seconds) {
        now_ = nextRequest_;
        nextRequest_ += kRequestSeconds;
        writable_(handle<pa_stream>(), std::size_t(granted_.minreq), writableData_);
    }
    // Set even if earlier than the present time, so callers must pass times that do not go back.
    now_ = seconds;
}

} // namespace zorvik::bench
