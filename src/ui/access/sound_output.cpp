#include "ui/access/sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace zorvik::ui {

namespace {
constexpr int kFrameBytes = 4; // 16-bit stereo
// A cue waits behind what is already written, up to a buffer; a feed every quarter of it keeps
// the buffer full (a stream that runs dry waits until its buffer is full again). A smaller
// buffer wakes the game and the sound server's client more often, a larger one is heard late.
constexpr int kBufferMs = 40;
constexpr int kBufferBytes = SoundMixer::kRate / 1000 * kBufferMs * kFrameBytes;
constexpr int kFeedMs = kBufferMs / 4;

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

// Qt warns on stderr when the server does not answer; the game says so once, itself.
void quietly(const std::function<void()>& run) {
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    run();
    qInstallMessageHandler(previous);
}
} // namespace

std::unique_ptr<SoundOutput> SoundOutput::open() {
    if (!prepareSoundServer()) {
        soundIsOff("no sound server is running");
        return nullptr;
    }
    QAudioDevice device;
    quietly([&] { device = QMediaDevices::defaultAudioOutput(); });
    if (device.isNull()) {
        soundIsOff("no sound server or audio device found");
        return nullptr;
    }
    QAudioFormat format;
    format.setSampleRate(SoundMixer::kRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    auto sink = std::make_unique<QAudioSink>(device, format);
    sink->setBufferSize(kBufferBytes);
    // Opened once, so that a device that cannot play is known at the start.
    QIODevice* io = nullptr;
    quietly([&] { io = sink->start(); });
    if (!io || sink->error() != QAudio::NoError) {
        soundIsOff("the audio device cannot be opened");
        return nullptr;
    }
    sink->stop();
    return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(sink)));
}

SoundOutput::SoundOutput(std::unique_ptr<QAudioSink> sink)
    : sink_(std::move(sink)) {
    feeder_.setTimerType(Qt::PreciseTimer);
    feeder_.setInterval(kFeedMs);
    connect(&feeder_, &QTimer::timeout, this, [this] { feed(); });
}

SoundOutput::~SoundOutput() {
    rest();
}

void SoundOutput::play(const std::vector<Cue>& cues) {
    if (cues.empty()) return;
    for (const Cue& cue : cues) mixer_.play(cue);
    quietBytes_ = 0;
    if (!device_) device_ = sink_->start();
    if (!device_) return;
    if (!feeder_.isActive()) feeder_.start();
    feed();
}

void SoundOutput::silence() {
    mixer_.clear();
    rest();
}

void SoundOutput::feed() {
    std::vector<std::int16_t> frames;
    const qsizetype free = sink_->bytesFree() / kFrameBytes * kFrameBytes;
    if (free > 0) {
        frames.resize(std::size_t(free) / sizeof(std::int16_t));
        const bool quiet = mixer_.idle();
        mixer_.render(frames);
        device_->write(reinterpret_cast<const char*>(frames.data()), free);
        if (quiet) quietBytes_ += int(free);
    }
    // Once the last cue has gone through the buffer, nothing runs until the next cue.
    if (mixer_.idle() && quietBytes_ >= kBufferBytes) rest();
}

// Even a suspended stream has the client library wake now and then: a stream that is not
// needed is stopped, and started again for the next cue.
void SoundOutput::rest() {
    feeder_.stop();
    if (device_) sink_->stop();
    device_ = nullptr;
}

} // namespace zorvik::ui
