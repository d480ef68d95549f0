// The sound output against a stand-in for the sound server's client library: it connects to
// the server it is given, says once on stderr when sound goes off and once when it is back,
// makes a new connection after each loss when the server may have come, tries again less and
// less often, and mixes a new cue into what the server holds from just beyond where it reads.
// The stand-in's callbacks are driven here, one by one.

#include "ui/sound/sound_output.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using ui::Cue;
using ui::SoundMixer;
using ui::SoundState;
using ui::Voice;

constexpr const char* kAddress = "unix:/run/user/1000/pulse/native";
constexpr std::size_t kFrameBytes = 4;

// What the library was asked and what it calls back; one connection at a time, as the output
// makes them.
struct FakeServer {
    bool there = true; // its socket is where the watch looks
    int connectResult = 0;
    std::size_t writableBytes = 0;
    int writeResult = 0;
    pa_buffer_attr granted{};

    int contextsMade = 0, contextsLeft = 0, streamsMade = 0, streamsLeft = 0;
    std::vector<std::string> addresses;
    std::vector<pa_context_flags_t> contextFlags;
    pa_buffer_attr asked{};
    pa_stream_flags_t streamFlags{};
    pa_context_state_t contextState = PA_CONTEXT_UNCONNECTED;
    pa_stream_state_t streamState = PA_STREAM_UNCONNECTED;
    pa_context_notify_cb_t contextCallback = nullptr;
    void* contextData = nullptr;
    pa_stream_notify_cb_t streamCallback = nullptr;
    void* streamData = nullptr;
    pa_stream_request_cb_t writeCallback = nullptr;
    void* writeData = nullptr;
    struct Write {
        std::vector<std::int16_t> samples;
        std::int64_t offset;
        pa_seek_mode_t seek;
    };
    std::vector<Write> writes;
    std::vector<int> corks; // 1 corked, 0 running
    int flushes = 0;

    // What the watch was told.
    std::function<void()> changed;
    std::vector<int> retries;
    double now = 1000; // seconds
};

FakeServer* server = nullptr;

template <class T> T* handle(int n) {
    return reinterpret_cast<T*>(std::uintptr_t(0x1000 + 0x10 * n));
}

ui::PulseLibrary fakeLibrary() {
    ui::PulseLibrary p;
    p.pa_glib_mainloop_new = [](GMainContext*) { return handle<pa_glib_mainloop>(0); };
    p.pa_glib_mainloop_get_api = [](pa_glib_mainloop*) { return handle<pa_mainloop_api>(0); };
    p.pa_glib_mainloop_free = [](pa_glib_mainloop*) {};
    p.pa_proplist_new = [] { return handle<pa_proplist>(0); };
    p.pa_proplist_sets = [](pa_proplist*, const char*, const char*) { return 0; };
    p.pa_proplist_free = [](pa_proplist*) {};
    p.pa_context_new_with_proplist = [](pa_mainloop_api*, const char*, const pa_proplist*) {
        return handle<pa_context>(++server->contextsMade);
    };
    p.pa_context_set_state_callback = [](pa_context*, pa_context_notify_cb_t cb, void* data) {
        server->contextCallback = cb;
        server->contextData = data;
    };
    p.pa_context_connect = [](pa_context*, const char* address, pa_context_flags_t flags,
                              const pa_spawn_api*) {
        server->addresses.push_back(address ? address : "");
        server->contextFlags.push_back(flags);
        server->contextState = PA_CONTEXT_CONNECTING;
        return server->connectResult;
    };
    p.pa_context_get_state = [](const pa_context*) { return server->contextState; };
    p.pa_context_disconnect = [](pa_context*) {};
    p.pa_context_unref = [](pa_context*) { ++server->contextsLeft; };
    p.pa_stream_new = [](pa_context*, const char*, const pa_sample_spec*, const pa_channel_map*) {
        return handle<pa_stream>(++server->streamsMade);
    };
    p.pa_stream_set_state_callback = [](pa_stream*, pa_stream_notify_cb_t cb, void* data) {
        server->streamCallback = cb;
        server->streamData = data;
    };
    p.pa_stream_set_write_callback = [](pa_stream*, pa_stream_request_cb_t cb, void* data) {
        server->writeCallback = cb;
        server->writeData = data;
    };
    p.pa_stream_connect_playback = [](pa_stream*, const char*, const pa_buffer_attr* attr,
                                      pa_stream_flags_t flags, const pa_cvolume*, pa_stream*) {
        server->asked = *attr;
        server->streamFlags = flags;
        server->streamState = PA_STREAM_CREATING;
        return 0;
    };
    p.pa_stream_get_state = [](const pa_stream*) { return server->streamState; };
    p.pa_stream_get_buffer_attr = [](pa_stream*) -> const pa_buffer_attr* {
        return &server->granted;
    };
    p.pa_stream_writable_size = [](const pa_stream*) { return server->writableBytes; };
    p.pa_stream_write = [](pa_stream*, const void* data, std::size_t bytes, pa_free_cb_t,
                           std::int64_t offset, pa_seek_mode_t seek) {
        std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
        std::memcpy(samples.data(), data, bytes);
        server->writes.push_back({std::move(samples), offset, seek});
        return server->writeResult;
    };
    p.pa_stream_cork = [](pa_stream*, int corked, pa_stream_success_cb_t, void*) {
        server->corks.push_back(corked);
        return static_cast<pa_operation*>(nullptr);
    };
    p.pa_stream_flush = [](pa_stream*, pa_stream_success_cb_t, void*) {
        ++server->flushes;
        return static_cast<pa_operation*>(nullptr);
    };
    p.pa_stream_disconnect = [](pa_stream*) { return 0; };
    p.pa_stream_unref = [](pa_stream*) { ++server->streamsLeft; };
    p.pa_operation_unref = [](pa_operation*) {};
    return p;
}

struct FakeWatch final : ui::SoundServerWatch {
    std::optional<std::string> address() const override {
        return server->there ? std::optional<std::string>(kAddress) : std::nullopt;
    }
    void watch(std::function<void()> changed) override { server->changed = std::move(changed); }
    void retryAfter(int ms) override { server->retries.push_back(ms); }
    void stop() override { server->changed = nullptr; }
};

constexpr std::int64_t framesOf(int ms) {
    return std::int64_t(SoundMixer::kRate) * ms / 1000;
}

class SoundOutputTest : public testing::Test {
protected:
    void SetUp() override {
        fresh();
        testing::internal::CaptureStderr();
    }
    // A server that grants what the output asks for.
    void fresh() {
        fake = {};
        server = &fake;
        fake.granted = {.maxlength = std::uint32_t(-1),
                        .tlength = std::uint32_t(framesOf(205) * kFrameBytes),
                        .prebuf = std::uint32_t(-1),
                        .minreq = std::uint32_t(framesOf(100) * kFrameBytes),
                        .fragsize = std::uint32_t(-1)};
        fake.writableBytes = fake.granted.tlength;
    }
    void TearDown() override {
        out.reset();
        testing::internal::GetCapturedStderr();
        server = nullptr;
    }
    void open() {
        out = std::make_unique<ui::SoundOutput>(fakeLibrary(), std::make_unique<FakeWatch>(),
                                                [this] { return fake.now; });
    }
    // The lines on stderr since the last look.
    std::vector<std::string> said() {
        std::istringstream text(testing::internal::GetCapturedStderr());
        testing::internal::CaptureStderr();
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) lines.push_back(line);
        return lines;
    }
    // As the library, which does not call a callback once it is cleared.
    void contextBecomes(pa_context_state_t state) {
        fake.contextState = state;
        if (fake.contextCallback)
            fake.contextCallback(handle<pa_context>(fake.contextsMade), fake.contextData);
    }
    void streamBecomes(pa_stream_state_t state) {
        fake.streamState = state;
        if (fake.streamCallback)
            fake.streamCallback(handle<pa_stream>(fake.streamsMade), fake.streamData);
    }
    void connected() {
        contextBecomes(PA_CONTEXT_READY);
        streamBecomes(PA_STREAM_READY);
    }
    // The server has read, and asks for `bytes`.
    void serverAsks(std::size_t bytes) {
        fake.writeCallback(handle<pa_stream>(fake.streamsMade), bytes, fake.writeData);
    }
    void step() { out->play({{.voice = Voice::Step}}); }

    FakeServer fake;
    std::unique_ptr<ui::SoundOutput> out;
};

const std::string kOff = "zorvik: sound is off: ";
const std::string kLost = kOff + "the sound server went away";
const std::string kBack = "zorvik: sound is back on";
} // namespace

TEST_F(SoundOutputTest, ConnectsToTheServerItIsGivenAndPlaysOnceTheStreamIsReady) {
    open();
    ASSERT_EQ(fake.addresses, std::vector<std::string>{kAddress});
    EXPECT_TRUE(fake.contextFlags[0] & PA_CONTEXT_NOAUTOSPAWN) << "never starts a server";
    EXPECT_EQ(out->state(), SoundState::Connecting);
    contextBecomes(PA_CONTEXT_READY);
    EXPECT_EQ(fake.asked.minreq, framesOf(100) * kFrameBytes);
    EXPECT_GE(fake.asked.tlength, 2 * fake.asked.minreq) << "the server keeps little below it";
    EXPECT_TRUE(fake.streamFlags & PA_STREAM_START_CORKED);
    EXPECT_FALSE(fake.streamFlags & PA_STREAM_ADJUST_LATENCY);
    step(); // while connecting: heard once it is ready
    EXPECT_TRUE(fake.writes.empty());
    streamBecomes(PA_STREAM_READY);
    EXPECT_EQ(out->state(), SoundState::On);
    ASSERT_EQ(fake.writes.size(), 1u);
    EXPECT_EQ(fake.writes[0].samples.size() * sizeof(std::int16_t), fake.granted.tlength)
        << "the whole buffer before the stream runs";
    EXPECT_EQ(fake.writes[0].offset, 0);
    EXPECT_EQ(fake.corks, std::vector<int>{0});
    EXPECT_TRUE(said().empty());
    EXPECT_FALSE(fake.changed) << "nothing is watched while connected";
}

// However the first connection fails, it is said once, in its own words; the server is tried
// again less and less often, silently, then only when the watch or the player asks.
TEST_F(SoundOutputTest, AFirstFailureIsSaidOnceAndTriedAgainLessAndLessOften) {
    struct Case {
        const char* what;
        std::function<void()> fail;
        std::string line;
    };
    const std::vector<Case> cases{
        {"the library cannot connect", [this] { fake.connectResult = -1; },
         kOff + "the sound server does not answer"},
        {"the server refuses", [this] { contextBecomes(PA_CONTEXT_FAILED); },
         kOff + "the sound server refused the game"},
        {"the server drops the stream",
         [this] {
             contextBecomes(PA_CONTEXT_READY);
             streamBecomes(PA_STREAM_FAILED);
         },
         kOff + "the sound server stopped the game's sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        const bool early = c.line.ends_with("does not answer");
        if (early) c.fail();
        open();
        if (!early) c.fail();
        EXPECT_EQ(said(), std::vector<std::string>{c.line});
        EXPECT_EQ(out->state(), SoundState::NoServer);
        EXPECT_EQ(fake.contextsLeft, fake.contextsMade) << "the failed connection is let go";
        for (int tries = 0; tries < 8 && fake.changed; ++tries) {
            fake.changed(); // the retry's wait is over
            if (!early) c.fail();
        }
        EXPECT_EQ(fake.retries, (std::vector<int>{100, 200, 400, 800, 1600}));
        EXPECT_TRUE(said().empty()) << "said once";
        fake.connectResult = 0;
        out->lookAgain(); // sound turned on again
        connected();
        EXPECT_EQ(out->state(), SoundState::On);
        EXPECT_EQ(said(), std::vector<std::string>{kBack});
        out.reset();
        fake.retries.clear();
    }
}

// Sound lost while it plays, however it is lost, is said once; nothing is written while it is
// off; a new connection is made when the server may be back, and that is said once too.
TEST_F(SoundOutputTest, LostSoundIsSaidOnceAndComesBackWithANewConnection) {
    struct Case {
        const char* what;
        std::function<void()> lose;
        std::string line;
    };
    const std::vector<Case> cases{
        {"the server ends",
         [this] {
             streamBecomes(PA_STREAM_FAILED);
             contextBecomes(PA_CONTEXT_FAILED);
         },
         kOff + "the sound server stopped the game's sound"},
        {"the connection ends first", [this] { contextBecomes(PA_CONTEXT_FAILED); }, kLost},
        {"the stream cannot say how much it takes",
         [this] {
             fake.writableBytes = std::size_t(-1);
             step();
         },
         kOff + "the sound server stopped the game's sound"},
        {"a write fails",
         [this] {
             fake.writeResult = -1;
             step();
         },
         kOff + "the sound server stopped the game's sound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        open();
        connected();
        ASSERT_TRUE(said().empty());
        c.lose();
        EXPECT_EQ(said(), std::vector<std::string>{c.line});
        EXPECT_EQ(out->state(), SoundState::NoServer);
        EXPECT_EQ(fake.contextsLeft, 1);
        EXPECT_EQ(fake.streamsLeft, 1);
        const std::size_t written = fake.writes.size();
        fake.writeResult = 0;
        fake.writableBytes = fake.granted.tlength;
        fake.there = false; // gone: the retry finds no socket
        step();
        ASSERT_TRUE(fake.changed);
        fake.changed();
        EXPECT_EQ(fake.contextsMade, 1);
        fake.there = true; // back: its folder changed
        fake.changed();
        EXPECT_EQ(fake.contextsMade, 2) << "a new connection";
        EXPECT_EQ(fake.writes.size(), written) << "nothing written while sound is off";
        connected();
        EXPECT_EQ(said(), std::vector<std::string>{kBack});
        step();
        EXPECT_EQ(fake.writes.size(), written + 1) << "heard again";
        out.reset();
    }
}

TEST_F(SoundOutputTest, WithoutAServerAtFirstSoundComesWhenOneDoes) {
    fake.there = false;
    open();
    EXPECT_EQ(said(), std::vector<std::string>{kOff + "no sound server is running"});
    EXPECT_EQ(out->state(), SoundState::NoServer);
    EXPECT_EQ(fake.contextsMade, 0);
    out->lookAgain(); // S: still none
    EXPECT_EQ(fake.contextsMade, 0);
    EXPECT_EQ(out->state(), SoundState::NoServer);
    fake.there = true;
    ASSERT_TRUE(fake.changed);
    fake.changed();
    connected();
    EXPECT_EQ(said(), std::vector<std::string>{kBack});
    step();
    EXPECT_EQ(fake.writes.size(), 1u);
}

// A cue that comes while the stream runs goes into what the server holds, from a little beyond
// where it reads by its last request and the clock since, so it is not heard behind the whole
// buffer; the frames there are those of the cues before with it added, and the next request
// goes on after all that was written.
TEST_F(SoundOutputTest, ACueWhileTheStreamRunsGoesIntoWhatTheServerHolds) {
    open();
    connected();
    const Cue first{.voice = Voice::Door}, second{.voice = Voice::Googa, .pan = 0.5f};
    out->play({first});
    const std::int64_t buffer = framesOf(205);
    ASSERT_EQ(fake.writes.size(), 1u);
    fake.now += 1.0 / 32; // 750 frames
    out->play({second});
    ASSERT_EQ(fake.writes.size(), 2u);
    const std::int64_t from = 750 + framesOf(8); // read since, and the lead
    EXPECT_EQ(fake.writes[1].seek, PA_SEEK_RELATIVE);
    EXPECT_EQ(fake.writes[1].offset, -(buffer - from) * std::int64_t(kFrameBytes));
    EXPECT_EQ(std::int64_t(fake.writes[1].samples.size()), (buffer - from) * 2);

    // The same two cues, the second in its turn.
    SoundMixer inTurn;
    std::vector<std::int16_t> expected(std::size_t(buffer + framesOf(100)) * 2);
    inTurn.play(first);
    inTurn.render(std::span(expected).first(std::size_t(from) * 2));
    inTurn.play(second);
    inTurn.render(std::span(expected).subspan(std::size_t(from) * 2));
    for (std::size_t i = 0; i < fake.writes[1].samples.size(); ++i)
        ASSERT_NEAR(fake.writes[1].samples[i], expected[std::size_t(from) * 2 + i], 1)
            << "sample " << i;

    fake.now += 1.0 / 16;
    serverAsks(std::size_t(framesOf(100)) * kFrameBytes);
    ASSERT_EQ(fake.writes.size(), 3u);
    EXPECT_EQ(fake.writes[2].offset, 0);
    for (std::size_t i = 0; i < fake.writes[2].samples.size(); ++i)
        ASSERT_NEAR(fake.writes[2].samples[i], expected[std::size_t(buffer) * 2 + i], 1)
            << "sample " << i;

    // Where that request says the server reads, and the clock since: the next cue goes in from
    // there.
    fake.now += 1.0 / 64; // 375 frames
    out->play({second});
    const std::int64_t written = buffer + framesOf(100);
    // When it asked, it held the buffer less the request: it read from the request's frames.
    const std::int64_t read = buffer - (buffer - framesOf(100)) + 375;
    EXPECT_EQ(fake.writes[3].offset, -(written - read - framesOf(8)) * std::int64_t(kFrameBytes));
}

// Once the server has read past the last cue (and a little more), the stream is corked and
// emptied, not before; a request while it rests writes nothing; the pause silences it at once.
TEST_F(SoundOutputTest, TheStreamRestsOnceTheLastCueIsReadAndAtThePause) {
    open();
    connected();
    const Cue finished{.voice = Voice::Finished}; // 0.6 s
    out->play({finished});
    const std::size_t request = std::size_t(framesOf(100)) * kFrameBytes;
    // Each request: the server has read another tenth of a second.
    int requests = 0;
    while (fake.corks.back() == 0 && requests < 20) {
        serverAsks(request);
        ++requests;
    }
    const std::int64_t readThen = requests * framesOf(100);
    EXPECT_GE(readThen, SoundMixer::lengthOf(finished) + 2 * framesOf(8)) << "not cut short";
    EXPECT_LT(readThen - framesOf(100), SoundMixer::lengthOf(finished) + 2 * framesOf(8))
        << "nor held on once it has played";
    EXPECT_EQ(fake.corks, (std::vector<int>{0, 1}));
    EXPECT_EQ(fake.flushes, 1);
    const std::size_t written = fake.writes.size();
    serverAsks(request);
    EXPECT_EQ(fake.writes.size(), written) << "nothing written while it rests";
    step();
    EXPECT_EQ(fake.corks.back(), 0);
    EXPECT_EQ(fake.writes[written].offset, 0) << "a new start, not into the old buffer";
    out->silence();
    EXPECT_EQ(fake.corks.back(), 1);
    EXPECT_EQ(fake.flushes, 2);
}

// A server that reads in real time from the moment the stream runs, and asks for the next
// tenth of a second each time it has read one: whatever the cues and whenever they come, the
// stream is emptied only once the server has read every frame a cue sounded in, the short step
// as much as the long tune, and a cue mixed in while it ran as much as the first.
TEST_F(SoundOutputTest, EveryCueIsReadToItsEndBeforeTheStreamIsEmptied) {
    struct Played {
        int ms; // after the first
        Cue cue;
    };
    struct Case {
        const char* what;
        std::vector<Played> cues;
    };
    const Case cases[] = {
        {"a step", {{0, {.voice = Voice::Step}}}},
        {"a Googa", {{0, {.voice = Voice::Googa}}}},
        {"the level finished", {{0, {.voice = Voice::Finished}}}},
        {"a step late in a Googa's cue",
         {{0, {.voice = Voice::Googa}}, {80, {.voice = Voice::Step}}}},
        {"a step just before the stream would rest",
         {{0, {.voice = Voice::Googa}}, {190, {.voice = Voice::Step}}}},
        {"a step after the stream rested",
         {{0, {.voice = Voice::Step}}, {130, {.voice = Voice::Step}}}},
    };
    const std::size_t request = std::size_t(framesOf(100)) * kFrameBytes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        open();
        connected();
        const double start = fake.now;
        std::int64_t lastEnd = 0; // the frame after the last a cue sounded in
        std::optional<std::int64_t> readAtFlush;
        for (int ms = 0; ms <= 2000 && !readAtFlush; ++ms) {
            fake.now = start + ms / 1000.0;
            if (ms > 0 && ms % 100 == 0) serverAsks(request);
            for (const Played& p : c.cues)
                if (p.ms == ms) {
                    out->play({p.cue});
                    lastEnd = std::max(lastEnd, framesOf(ms) + SoundMixer::lengthOf(p.cue));
                }
            if (fake.flushes > 0) readAtFlush = framesOf(ms);
        }
        ASSERT_TRUE(readAtFlush) << "the stream rests once all has played";
        EXPECT_GE(*readAtFlush, lastEnd) << "emptied before the last cue was read to its end";
        out.reset();
    }
}

} // namespace zorvik::test
