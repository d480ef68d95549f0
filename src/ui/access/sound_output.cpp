#include "ui/access/sound_output.h"

#include <QAbstractEventDispatcher>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorvik::ui {

namespace {
constexpr std::size_t kFrameBytes = 4; // 16-bit stereo
constexpr std::uint32_t bytesOf(int ms) {
    return std::uint32_t(SoundMixer::kRate / 1000 * ms) * kFrameBytes;
}
// A cue waits behind what is already written, up to the buffer; the server asks for more each
// time half of it has played. A smaller buffer wakes the game more often, a larger one is
// heard late.
constexpr std::uint32_t kBufferBytes = bytesOf(40);
constexpr std::uint32_t kRequestBytes = bytesOf(20);

void soundIsOff(const char* why) {
    std::fprintf(stderr, "zorvik: sound is off: %s\n", why);
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

std::filesystem::path configHome() {
    if (isSet("XDG_CONFIG_HOME")) return std::getenv("XDG_CONFIG_HOME");
    return std::filesystem::path(isSet("HOME") ? std::getenv("HOME") : "") / ".config";
}

// The sound server's client library, left to itself, would start a server of its own where
// none answers, make the folders it misses and write a cookie into the player's home. So the
// game only goes on where the desktop's server is already listening, names it (which stops
// the library from starting one) and, where the player has no cookie, lends it /dev/zero to
// read a cookie from: a server of the player's own lets its own user in without one.
bool prepareSoundServer() {
    if (!isSet("PULSE_SERVER")) {
        if (!isSet("XDG_RUNTIME_DIR")) return false;
        const std::filesystem::path socket =
            std::filesystem::path(std::getenv("XDG_RUNTIME_DIR")) / "pulse" / "native";
        std::error_code error;
        if (!std::filesystem::is_socket(socket, error)) return false;
        setenv("PULSE_SERVER", ("unix:" + socket.string()).c_str(), 1);
    }
    std::error_code error;
    const bool hasCookie =
        std::filesystem::exists(configHome() / "pulse" / "cookie", error) ||
        (isSet("HOME") && std::filesystem::exists(
                              std::filesystem::path(std::getenv("HOME")) / ".pulse-cookie", error));
    if (!isSet("PULSE_COOKIE") && !hasCookie) setenv("PULSE_COOKIE", "/dev/zero", 1);
    return true;
}

// The client is driven by the GLib loop that Qt's own event loop runs on.
bool eventLoopIsGlib() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}
} // namespace

std::unique_ptr<SoundOutput> SoundOutput::open() {
    if (!prepareSoundServer()) {
        soundIsOff("no sound server is running");
        return nullptr;
    }
    if (!eventLoopIsGlib()) {
        soundIsOff("the event loop is not GLib's");
        return nullptr;
    }
    std::optional<PulseLibrary> pulse = PulseLibrary::load();
    if (!pulse) {
        soundIsOff("the sound server's client library is not installed");
        return nullptr;
    }
    return std::unique_ptr<SoundOutput>(new SoundOutput(*pulse));
}

SoundOutput::SoundOutput(const PulseLibrary& pulse)
    : pulse_(pulse)
    , loop_(pulse_.pa_glib_mainloop_new(nullptr)) {
    pa_proplist* properties = pulse_.pa_proplist_new();
    pulse_.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorvik");
    pulse_.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ = pulse_.pa_context_new_with_proplist(pulse_.pa_glib_mainloop_get_api(loop_), "Zorvik",
                                                   properties);
    pulse_.pa_proplist_free(properties);
    pulse_.pa_context_set_state_callback(context_, &SoundOutput::contextChanged, this);
    if (pulse_.pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        fail("the sound server does not answer");
}

SoundOutput::~SoundOutput() {
    if (stream_) {
        pulse_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_disconnect(stream_);
        pulse_.pa_stream_unref(stream_);
    }
    pulse_.pa_context_set_state_callback(context_, nullptr, nullptr);
    pulse_.pa_context_disconnect(context_);
    pulse_.pa_context_unref(context_);
    pulse_.pa_glib_mainloop_free(loop_);
}

void SoundOutput::contextChanged(pa_context* context, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    switch (out.pulse_.pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        out.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        out.fail(out.ready_ ? "the sound server went away" : "the sound server refused the game");
        break;
    default:
        break;
    }
}

void SoundOutput::openStream() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(SoundMixer::kRate), 2};
    stream_ = pulse_.pa_stream_new(context_, "cues", &format, nullptr);
    if (!stream_) return fail("the sound server cannot take the game's sound");
    pulse_.pa_stream_set_state_callback(stream_, &SoundOutput::streamChanged, this);
    pulse_.pa_stream_set_write_callback(stream_, &SoundOutput::writable, this);
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = kBufferBytes,
                                .prebuf = std::uint32_t(-1),
                                .minreq = kRequestBytes,
                                .fragsize = std::uint32_t(-1)};
    const auto flags = pa_stream_flags_t(PA_STREAM_START_CORKED | PA_STREAM_ADJUST_LATENCY);
    if (pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, flags, nullptr, nullptr) < 0)
        fail("the sound server cannot take the game's sound");
}

void SoundOutput::streamChanged(pa_stream* stream, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    switch (out.pulse_.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        out.ready_ = true;
        if (!out.mixer_.idle()) out.wake(); // a cue that came while connecting
        break;
    case PA_STREAM_FAILED:
        out.fail("the sound server stopped the game's sound");
        break;
    default:
        break;
    }
}

void SoundOutput::writable(pa_stream*, std::size_t bytes, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    if (out.running_) out.write(bytes);
}

void SoundOutput::play(const std::vector<Cue>& cues) {
    if (cues.empty() || failed_) return;
    for (const Cue& cue : cues) mixer_.play(cue);
    quietBytes_ = 0;
    if (ready_ && !running_) wake();
}

void SoundOutput::silence() {
    mixer_.clear();
    rest();
}

void SoundOutput::write(std::size_t bytes) {
    bytes -= bytes % kFrameBytes;
    if (bytes == 0) return;
    const bool quiet = mixer_.idle();
    frames_.resize(bytes / sizeof(std::int16_t));
    mixer_.render(frames_);
    pulse_.pa_stream_write(stream_, frames_.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE);
    if (quiet) quietBytes_ += bytes;
    // Once the last cue has gone through the buffer, nothing runs until the next cue.
    if (mixer_.idle() && quietBytes_ >= kBufferBytes) rest();
}

// The first samples go in before the stream runs, so that it starts with the cue.
void SoundOutput::wake() {
    running_ = true;
    write(pulse_.pa_stream_writable_size(stream_));
    if (running_) letGo(pulse_.pa_stream_cork(stream_, 0, nullptr, nullptr));
}

// What is still written is dropped, so that the next cue is not heard behind old silence.
void SoundOutput::rest() {
    if (!running_) return;
    running_ = false;
    letGo(pulse_.pa_stream_cork(stream_, 1, nullptr, nullptr));
    letGo(pulse_.pa_stream_flush(stream_, nullptr, nullptr));
}

void SoundOutput::letGo(pa_operation* operation) {
    if (operation) pulse_.pa_operation_unref(operation);
}

void SoundOutput::fail(const char* why) {
    if (failed_) return;
    failed_ = true;
    ready_ = running_ = false;
    mixer_.clear();
    soundIsOff(why);
}

} // namespace zorvik::ui
