#include "ui/sound/sound_output.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace zorvik::ui {

namespace {
constexpr std::int64_t kFrameBytes = 4; // 16-bit stereo
constexpr std::int64_t framesOf(int ms) {
    return std::int64_t(SoundMixer::kRate) * ms / 1000;
}
// The server asks for the next tenth of a second each time one has played, so a stream that
// sounds on and on wakes the game ten times a second. Below what the stream holds, the server
// itself keeps only a few milliseconds: a buffer of twice the request and that much more.
constexpr int kRequestMs = 100;
constexpr int kSinkMs = 5;
constexpr int kBufferMs = 2 * kRequestMs + kSinkMs;
// Where the server reads is known from its last request to within what it keeps below the
// stream: a cue goes in that far, and a little more, from where it is thought to read.
constexpr std::int64_t kLeadFrames = framesOf(kSinkMs + 3);
// A server that does not answer, or takes the game and drops it, is tried again a few times,
// more slowly each time; then only when its folder changes or sound is turned on again.
constexpr int kFirstRetryMs = 100;
constexpr int kLastRetryMs = 1600;

// `why` is one of the reasons below, marked for translation where it is written.
void soundIsOff(const char* why) {
    const QString line = QStringLiteral("zorvik: ") +
                         QCoreApplication::translate("SoundOutput", "sound is off: %1")
                             .arg(QCoreApplication::translate("SoundOutput", why)) +
                         QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
}

// The client is driven by the GLib loop that Qt's own event loop runs on.
bool eventLoopIsGlib() {
    const QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    return dispatcher && dispatcher->inherits("QEventDispatcherGlib");
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

std::unique_ptr<SoundOutput> SoundOutput::open() {
    if (!eventLoopIsGlib()) {
        soundIsOff(QT_TRANSLATE_NOOP("SoundOutput", "the event loop is not GLib's"));
        return nullptr;
    }
    std::unique_ptr<SoundServerWatch> server = watchDesktopSoundServer();
    if (!server) {
        soundIsOff(QT_TRANSLATE_NOOP("SoundOutput", "no sound server is running"));
        return nullptr;
    }
    std::optional<PulseLibrary> pulse = PulseLibrary::load();
    if (!pulse) {
        soundIsOff(
            QT_TRANSLATE_NOOP("SoundOutput", "the sound server's client library is not installed"));
        return nullptr;
    }
    return std::make_unique<SoundOutput>(*pulse, std::move(server), &steadySeconds);
}

SoundOutput::SoundOutput(const PulseLibrary& pulse, std::unique_ptr<SoundServerWatch> server,
                         Clock clock)
    : pulse_(pulse)
    , server_(std::move(server))
    , clock_(std::move(clock))
    , loop_(pulse_.pa_glib_mainloop_new(nullptr))
    , retryMs_(kFirstRetryMs) {
    if (!server_->address()) {
        // Sound comes when a server does.
        sayOff(QT_TRANSLATE_NOOP("SoundOutput", "no sound server is running"));
        server_->watch([this] { tryServer(); });
        return;
    }
    connect();
}

SoundOutput::~SoundOutput() {
    release();
    pulse_.pa_glib_mainloop_free(loop_);
}

SoundState SoundOutput::state() const {
    if (!context_) return SoundState::NoServer;
    return ready_ ? SoundState::On : SoundState::Connecting;
}

void SoundOutput::lookAgain() {
    retryMs_ = kFirstRetryMs;
    tryServer();
}

void SoundOutput::tryServer() {
    if (!context_) connect();
}

// The address is the server's, named outright: the library then neither starts a server of its
// own nor looks for one anywhere else.
void SoundOutput::connect() {
    const std::optional<std::string> address = server_->address();
    if (!address) return; // the watch tells when one comes
    pa_proplist* properties = pulse_.pa_proplist_new();
    pulse_.pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Zorvik");
    pulse_.pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    context_ = pulse_.pa_context_new_with_proplist(pulse_.pa_glib_mainloop_get_api(loop_), "Zorvik",
                                                   properties);
    pulse_.pa_proplist_free(properties);
    if (!context_)
        return sayOff(QT_TRANSLATE_NOOP("SoundOutput", "the sound server's client cannot start"));
    pulse_.pa_context_set_state_callback(context_, &SoundOutput::contextChanged, this);
    if (pulse_.pa_context_connect(context_, address->c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        lose(QT_TRANSLATE_NOOP("SoundOutput", "the sound server does not answer"));
}

void SoundOutput::contextChanged(pa_context* context, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    switch (out.pulse_.pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        out.openStream();
        break;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        out.lose(out.ready_
                     ? QT_TRANSLATE_NOOP("SoundOutput", "the sound server went away")
                     : QT_TRANSLATE_NOOP("SoundOutput", "the sound server refused the game"));
        break;
    default:
        break;
    }
}

// Not adjusted by the server: the stream's buffer stays as long as asked, and what the server
// keeps below it is the buffer less two requests.
void SoundOutput::openStream() {
    const pa_sample_spec format{PA_SAMPLE_S16LE, std::uint32_t(SoundMixer::kRate), 2};
    stream_ = pulse_.pa_stream_new(context_, "cues", &format, nullptr);
    if (!stream_)
        return lose(
            QT_TRANSLATE_NOOP("SoundOutput", "the sound server cannot take the game's sound"));
    pulse_.pa_stream_set_state_callback(stream_, &SoundOutput::streamChanged, this);
    pulse_.pa_stream_set_write_callback(stream_, &SoundOutput::writable, this);
    const pa_buffer_attr buffer{.maxlength = std::uint32_t(-1),
                                .tlength = std::uint32_t(framesOf(kBufferMs) * kFrameBytes),
                                .prebuf = std::uint32_t(-1),
                                .minreq = std::uint32_t(framesOf(kRequestMs) * kFrameBytes),
                                .fragsize = std::uint32_t(-1)};
    if (pulse_.pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_START_CORKED,
                                          nullptr, nullptr) < 0)
        lose(QT_TRANSLATE_NOOP("SoundOutput", "the sound server cannot take the game's sound"));
}

void SoundOutput::streamChanged(pa_stream* stream, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    switch (out.pulse_.pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        out.streamReady();
        break;
    case PA_STREAM_FAILED:
        out.lose(QT_TRANSLATE_NOOP("SoundOutput", "the sound server stopped the game's sound"));
        break;
    default:
        break;
    }
}

void SoundOutput::streamReady() {
    const pa_buffer_attr* granted = pulse_.pa_stream_get_buffer_attr(stream_);
    bufferFrames_ = granted ? std::int64_t(granted->tlength) / kFrameBytes : framesOf(kBufferMs);
    ready_ = true;
    retryMs_ = kFirstRetryMs;
    server_->stop(); // nothing wakes the game while it is connected
    if (toldOff_) {
        std::fputs((QStringLiteral("zorvik: ") +
                    QCoreApplication::translate("SoundOutput", "sound is back on") +
                    QLatin1Char('\n'))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        toldOff_ = false;
    }
    if (!mixer_.idle()) wake(); // a cue that came while connecting
}

// A request of the server: it has just read, and holds the buffer less what it asks for.
void SoundOutput::writable(pa_stream*, std::size_t bytes, void* self) {
    auto& out = *static_cast<SoundOutput*>(self);
    if (!out.running_) return;
    const std::int64_t asked = std::int64_t(bytes) / kFrameBytes;
    out.readAt_ = out.written_ - std::max<std::int64_t>(0, out.bufferFrames_ - asked);
    out.readTime_ = out.clock_();
    out.append(bytes);
}

void SoundOutput::play(const std::vector<Cue>& cues) {
    if (cues.empty() || !context_) return;
    if (running_) return playAhead(cues);
    for (const Cue& cue : cues) mixer_.play(cue);
    if (ready_) wake();
}

void SoundOutput::silence() {
    mixer_.clear();
    rest();
}

void SoundOutput::append(std::size_t bytes) {
    if (bytes == std::size_t(-1))
        return lose(QT_TRANSLATE_NOOP("SoundOutput", "the sound server stopped the game's sound"));
    const std::int64_t frames = std::int64_t(bytes) / kFrameBytes;
    if (frames == 0) return;
    mixed_.resize(std::size_t(frames) * 2);
    const std::int64_t sounded = std::int64_t(mixer_.mix(mixed_));
    if (!send(mixed_, 0)) return;
    if (sounded > 0) soundEnd_ = written_ + sounded;
    written_ += frames;
    queued_.insert(queued_.end(), mixed_.begin(), mixed_.end());
    const std::size_t kept = std::size_t(bufferFrames_) * 2;
    if (queued_.size() > kept) queued_.erase(queued_.begin(), queued_.end() - std::ptrdiff_t(kept));
    // Once the server has read past the last cue, with room for what it keeps below the stream
    // and for the error of where it reads, nothing runs until the next cue.
    if (mixer_.idle() && heardBy() >= soundEnd_ + 2 * kLeadFrames) rest();
}

// Into what the server holds, from a little beyond where it reads: what was written there is
// sent again with the cues added.
void SoundOutput::playAhead(const std::vector<Cue>& cues) {
    const std::int64_t oldest = written_ - std::int64_t(queued_.size() / 2);
    const std::int64_t from = std::clamp(heardBy() + kLeadFrames, oldest, written_);
    const std::span<float> ahead = std::span(queued_).subspan(std::size_t(from - oldest) * 2);
    for (const Cue& cue : cues)
        soundEnd_ = std::max(soundEnd_, from + std::int64_t(mixer_.playInto(cue, ahead)));
    if (!ahead.empty()) send(ahead, written_ - from);
}

std::int64_t SoundOutput::heardBy() const {
    const double since = std::max(0.0, clock_() - readTime_);
    return std::min(written_, readAt_ + std::int64_t(since * SoundMixer::kRate));
}

bool SoundOutput::send(std::span<const float> mixed, std::int64_t framesBack) {
    frames_.resize(mixed.size());
    SoundMixer::limit(mixed, frames_);
    const std::size_t bytes = frames_.size() * sizeof(std::int16_t);
    if (pulse_.pa_stream_write(stream_, frames_.data(), bytes, nullptr, -framesBack * kFrameBytes,
                               PA_SEEK_RELATIVE) < 0) {
        lose(QT_TRANSLATE_NOOP("SoundOutput", "the sound server stopped the game's sound"));
        return false;
    }
    return true;
}

// The first samples go in before the stream runs, so that it starts with the cue.
void SoundOutput::wake() {
    running_ = true;
    written_ = readAt_ = soundEnd_ = 0;
    readTime_ = clock_();
    queued_.clear();
    append(pulse_.pa_stream_writable_size(stream_));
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

// Said once, however often the server is tried again before it answers.
void SoundOutput::sayOff(const char* why) {
    if (!toldOff_) soundIsOff(why);
    toldOff_ = true;
}

void SoundOutput::lose(const char* why) {
    if (!context_) return;
    release();
    ready_ = running_ = false;
    mixer_.clear();
    sayOff(why);
    server_->watch([this] { tryServer(); });
    if (retryMs_ <= kLastRetryMs) {
        server_->retryAfter(retryMs_);
        retryMs_ *= 2;
    }
}

// The library holds its own reference while it calls back, so this may be done from a callback.
void SoundOutput::release() {
    if (stream_) {
        pulse_.pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_set_write_callback(stream_, nullptr, nullptr);
        pulse_.pa_stream_disconnect(stream_);
        pulse_.pa_stream_unref(stream_);
        stream_ = nullptr;
    }
    if (context_) {
        pulse_.pa_context_set_state_callback(context_, nullptr, nullptr);
        pulse_.pa_context_disconnect(context_);
        pulse_.pa_context_unref(context_);
        context_ = nullptr;
    }
}

} // namespace zorvik::ui
