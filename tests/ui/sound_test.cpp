// What the player hears: which cues the core's reports make and where they are placed, the
// mixer's samples of them, and the sound object on a real front end (on and off, paused, the
// S key, a screen reader arriving).

#include "app/program.h"
#include "level_route.h"
#include "levels/level1/level1.h"
#include "listening.h"
#include "ui/sound/sound.h"
#include "ui/sound/sound_cues.h"
#include "ui/sound/sound_mixer.h"
#include "ui/start/command_line.h"

#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <span>
#include <string>

namespace zorvik::test {

namespace {
using ui::Cue;
using ui::Voice;
using W = WindowId;

// A level opened headless on "easy", keeping what happens from then on.
Game opened(std::string_view levelButton) {
    Game game = startProgram();
    for (const Click& c : routeToLevel(levelButton, "cmdEasy")) game.click(c.window, c.control);
    game.keepHappenings(true);
    std::vector<Happening> before;
    game.takeHappenings(before);
    return game;
}

std::vector<Happening> taken(Game& game) {
    std::vector<Happening> out;
    game.takeHappenings(out);
    return out;
}

// Level 1 with its hero on (2500, 2500), in the open.
Game level1At() {
    Game game = opened("cmdLevel1");
    game.piece(W::Level1, level1::hero).left = 2500;
    game.piece(W::Level1, level1::hero).top = 2500;
    return game;
}

// imgGooga put `columns`, `rows` cells from the hero, as its tick reports it.
happened::MoverMoved googaTo(Game& game, float columns, float rows) {
    const Piece& hero = game.piece(W::Level1, level1::hero);
    Piece& googa = game.piece(W::Level1, level1::googa1);
    const happened::Place from{googa.left, googa.top};
    googa.left = hero.left + columns * 500;
    googa.top = hero.top + rows * 500;
    return {W::Level1, level1::googa1, MoverKind::Googa, 1, from, {googa.left, googa.top}};
}

// The cue of imgGooga alone, moved to `columns`, `rows` cells from the hero.
Cue googaCueAt(float columns, float rows) {
    Game game = level1At();
    const Happening moved = googaTo(game, columns, rows);
    const std::vector<Cue> cues = ui::cuesOf(game, {&moved, 1});
    if (cues.size() != 1) throw std::runtime_error("expected one cue");
    return cues[0];
}

std::vector<Voice> voicesOf(const std::vector<Cue>& cues) {
    std::vector<Voice> out;
    for (const Cue& c : cues) out.push_back(c.voice);
    return out;
}
} // namespace

TEST(SoundCues, AGoogaIsPlacedWhereItStandsFromTheHero) {
    const Cue left1 = googaCueAt(-1, 0), right1 = googaCueAt(1, 0), left10 = googaCueAt(-10, 0);
    const Cue above = googaCueAt(0, -3), below = googaCueAt(0, 3), level = googaCueAt(4, 0);
    EXPECT_EQ(left1.voice, Voice::Googa);
    EXPECT_LT(left1.pan, -0.3f) << "one cell left is clearly on the left";
    EXPECT_GT(left1.gain, 0.6f) << "and loud";
    EXPECT_NEAR(right1.pan, -left1.pan, 0.01f); // the hero is a little smaller
    EXPECT_LT(left10.pan, left1.pan) << "further left is further to the left";
    EXPECT_LT(left10.gain, left1.gain / 2) << "far away is quieter";
    EXPECT_NEAR(above.pan, 0, 0.01f);
    EXPECT_NEAR(above.gain, below.gain, 0.01f);
    EXPECT_GT(above.pitch, 1.1f) << "above sounds higher";
    EXPECT_LT(below.pitch, 0.9f) << "below sounds lower";
    EXPECT_GT(above.glide, 0) << "and rises";
    EXPECT_LT(below.glide, 0) << "and falls";
    EXPECT_NEAR(level.pitch, 1, 0.01f);
    EXPECT_FLOAT_EQ(level.glide, 0);
}

// What the core reports of a real run, or of a board set by hand, and what is heard of it.
TEST(SoundCues, EachHappeningHasItsSound) {
    struct Case {
        const char* what;
        std::function<std::vector<Happening>(Game&)> happen;
        std::vector<Voice> heard;
    };
    const auto googaMoved = [](Game& g) { return std::vector<Happening>{googaTo(g, 1, 0)}; };
    const std::vector<Case> cases{
        {"nothing happened", [](Game&) { return std::vector<Happening>{}; }, {}},
        {"a key that is no step",
         [](Game& g) {
             g.type(W::Level1, u'5');
             return taken(g);
         },
         {Voice::Blocked}},
        {"a step onto a gem",
         [](Game& g) {
             g.type(W::Level1, u'2');
             return taken(g);
         },
         {Voice::Step, Voice::Gem}},
        {"a step onto a barrier, then the ticks up to the death",
         [](Game& g) {
             g.type(W::Level1, u'8');
             g.advanceTo(g.now() + 150);
             return taken(g);
         },
         {Voice::Step, Voice::Death}},
        {"the Googas' ticks for a second: each heard once, where it stopped",
         [](Game& g) {
             g.advanceTo(g.now() + 1000);
             return taken(g);
         },
         {Voice::Googa, Voice::Googa}},
        {"a Googa moved", googaMoved, {Voice::Googa}},
        {"a hidden Googa moved",
         [&](Game& g) {
             g.piece(W::Level1, level1::googa1).visible = false;
             return googaMoved(g);
         },
         {}},
        {"a Googa moved on a disabled board",
         [&](Game& g) {
             g.disable(W::Level1);
             return googaMoved(g);
         },
         {}},
        {"a Googa moved on a hidden board",
         [&](Game& g) {
             g.hide(W::Level1);
             return googaMoved(g);
         },
         {}},
        {"a Googa moved with the hero gone",
         [&](Game& g) {
             g.piece(W::Level1, level1::hero).visible = false;
             return googaMoved(g);
         },
         {}},
        {"the door shown",
         [](Game& g) {
             g.piece(W::Level1, level1::door).visible = true;
             return std::vector<Happening>{happened::DoorShown{W::Level1, level1::door}};
         },
         {Voice::Door}},
        {"the level finished, its board closed",
         [](Game& g) {
             g.close(W::Level1);
             return std::vector<Happening>{happened::LevelFinished{W::Level1}};
         },
         {Voice::Finished}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game = opened("cmdLevel1");
        const std::vector<Happening> happenings = c.happen(game);
        EXPECT_EQ(voicesOf(ui::cuesOf(game, happenings)), c.heard);
    }
}

TEST(SoundCues, EveryMoverOfLevel3HasAVoiceOfItsOwn) {
    Game game = opened("cmdLevel3");
    std::set<std::pair<Voice, int>> voices;
    // Long enough for the walls' slow cycle; each tick heard on its own, as the front end does.
    for (int ms = 0; ms < 6000; ms += 10) {
        game.advanceTo(game.now() + 10);
        for (const Cue& c : ui::cuesOf(game, taken(game))) voices.insert({c.voice, c.ordinal});
    }
    const std::set<std::pair<Voice, int>> expected{
        {Voice::Googa, 0}, {Voice::Googa, 1},  {Voice::Googa, 2}, {Voice::Googa, 3},
        {Voice::Googa, 4}, {Voice::Walker, 0}, {Voice::Wall, 0},  {Voice::Wall, 1}};
    EXPECT_EQ(voices, expected) << "five of the squad, the walker, two walls";
}

namespace {
constexpr std::array kAllVoices{Voice::Googa,   Voice::Walker,  Voice::Wall,  Voice::Step,
                                Voice::Gem,     Voice::Door,    Voice::Death, Voice::Finished,
                                Voice::Blocked, Voice::Approach};

struct Channels {
    double left = 0, right = 0; // RMS
    int crossings = 0;          // of the left channel
};

Channels heard(const Cue& cue) {
    ui::SoundMixer mixer;
    mixer.play(cue);
    std::vector<std::int16_t> frames(std::size_t(ui::SoundMixer::lengthOf(cue)) * 2);
    mixer.render(frames);
    Channels c;
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        c.left += double(frames[i]) * frames[i];
        c.right += double(frames[i + 1]) * frames[i + 1];
        if (i >= 2 && (frames[i] >= 0) != (frames[i - 2] >= 0)) ++c.crossings;
    }
    const double n = double(frames.size() / 2);
    c.left = std::sqrt(c.left / n);
    c.right = std::sqrt(c.right / n);
    return c;
}
} // namespace

TEST(SoundMixer, ACuesSamplesAreWhereAndAsLoudAsItsPlace) {
    const Channels left = heard(googaCueAt(-1, 0)), right = heard(googaCueAt(1, 0));
    const Channels centre = heard(googaCueAt(0, 0.1f)), far = heard(googaCueAt(-9, 0));
    EXPECT_GT(left.left, 1.5 * left.right) << "a Googa on the left is louder on the left";
    EXPECT_GT(right.right, 1.5 * right.left);
    EXPECT_NEAR(centre.left, centre.right, centre.left * 0.01);
    EXPECT_GT(left.left, 2 * far.left) << "further off is quieter";
    EXPECT_GT(far.left, 0) << "but still heard";
    const Channels above = heard(googaCueAt(0, -4)), below = heard(googaCueAt(0, 4));
    EXPECT_GT(above.crossings, 1.5 * below.crossings) << "above is higher than below";
}

TEST(SoundMixer, EveryVoiceSoundsAndThenTheMixerIsIdle) {
    for (Voice v : kAllVoices) {
        SCOPED_TRACE(int(v));
        const Channels c = heard({.voice = v});
        EXPECT_GT(c.left, 300);
        EXPECT_NEAR(c.left, c.right, c.left * 0.01);
    }
    ui::SoundMixer mixer;
    mixer.play({.voice = Voice::Step});
    EXPECT_FALSE(mixer.idle());
    std::vector<std::int16_t> frames(std::size_t(ui::SoundMixer::lengthOf({.voice = Voice::Step})) *
                                     2);
    mixer.render(frames);
    EXPECT_TRUE(mixer.idle());
    mixer.render(frames);
    EXPECT_TRUE(std::all_of(frames.begin(), frames.end(), [](std::int16_t s) { return s == 0; }))
        << "silence once all has played";
}

namespace {
// The loudest a cue of `voice` can be: on the hero's own cell, all in the left speaker.
Cue loudest(Voice voice) {
    return {.voice = voice, .pan = -1};
}

int peakOf(std::span<const std::int16_t> frames) {
    int peak = 0;
    for (std::int16_t s : frames) peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// `count` cues of the given voices in turn, each `apartFrames` after the last, to the end.
std::vector<std::int16_t> pileUp(const std::vector<Voice>& voices, int count, int apartFrames) {
    ui::SoundMixer mixer;
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> frames(std::size_t(apartFrames) * 2);
    for (int i = 0; i < count; ++i) {
        mixer.play(loudest(voices[std::size_t(i) % voices.size()]));
        mixer.render(frames);
        all.insert(all.end(), frames.begin(), frames.end());
    }
    frames.resize(std::size_t(ui::SoundMixer::kRate) * 2); // longer than any cue
    mixer.render(frames);
    all.insert(all.end(), frames.begin(), frames.end());
    return all;
}
} // namespace

TEST(SoundMixer, APileUpOfCuesStaysBelowFullScaleAndASingleCueIsUntouched) {
    const int ceiling = int(ui::SoundMixer::kCeiling * 32767);
    std::vector<std::pair<std::string, std::vector<Voice>>> kinds{
        {"all kinds", {kAllVoices.begin(), kAllVoices.end()}}};
    for (Voice v : kAllVoices) kinds.push_back({"voice " + std::to_string(int(v)), {v}});
    for (const auto& [what, voices] : kinds) {
        const int single = peakOf(pileUp(voices, 1, 1));
        for (int count : {1, 7, 50}) {
            for (int apartFrames : {0, ui::SoundMixer::kRate / 1000}) {
                SCOPED_TRACE(what + ", " + std::to_string(count) + " cues " +
                             std::to_string(apartFrames) + " frames apart");
                const int peak = peakOf(pileUp(voices, count, apartFrames));
                EXPECT_LE(peak, ceiling);
                // Cues a little apart may cancel out, all at once they add up.
                if (apartFrames == 0) {
                    EXPECT_GE(peak, single);
                }
            }
        }
    }
    // One cue alone comes out exactly as mixed: the limiter leaves it as loud as it was, for
    // every voice and each mover's own timbre.
    std::vector<Cue> alone;
    for (Voice v : kAllVoices) alone.push_back(loudest(v));
    for (int ordinal = 1; ordinal < 6; ++ordinal)
        for (Voice v : {Voice::Googa, Voice::Wall}) {
            alone.push_back(loudest(v));
            alone.back().ordinal = ordinal;
        }
    for (const Cue& cue : alone) {
        SCOPED_TRACE(std::to_string(int(cue.voice)) + " " + std::to_string(cue.ordinal));
        ui::SoundMixer mixer;
        mixer.play(cue);
        std::vector<float> mixed(std::size_t(ui::SoundMixer::lengthOf(cue)) * 2);
        mixer.mix(mixed);
        std::vector<std::int16_t> frames(mixed.size());
        ui::SoundMixer::limit(mixed, frames);
        for (std::size_t i = 0; i < mixed.size(); ++i)
            ASSERT_EQ(frames[i], std::int16_t(mixed[i] * 32767)) << "sample " << i;
        EXPECT_GT(peakOf(frames), 32767 / 10);
    }
}

// A cue mixed into frames already made sounds as it would have in its turn, and the frames
// after them go on the same.
TEST(SoundMixer, ACueMixedIntoFramesAlreadyMadeSoundsAsInItsTurn) {
    const Cue first = loudest(Voice::Door), second = googaCueAt(1, -2);
    constexpr std::size_t kBefore = 1000, kAhead = 2000, kAfter = 6000;
    ui::SoundMixer inTurn, ahead;
    std::vector<float> expected((kBefore + kAhead + kAfter) * 2), got(expected.size());
    const std::span<float> want(expected), have(got);
    inTurn.play(first);
    inTurn.mix(want.first(kBefore * 2));
    inTurn.play(second);
    inTurn.mix(want.subspan(kBefore * 2));
    ahead.play(first);
    ahead.mix(have.first((kBefore + kAhead) * 2));
    ahead.playInto(second, have.subspan(kBefore * 2, kAhead * 2));
    ahead.mix(have.subspan((kBefore + kAhead) * 2));
    for (std::size_t i = 0; i < expected.size(); ++i)
        ASSERT_NEAR(got[i], expected[i], 1e-6f) << "sample " << i;
    EXPECT_TRUE(ahead.idle());
}

// However the server splits its requests, and wherever a cue falls in them, its frames come
// out the same: for every voice (the tunes' notes, the envelope's ends) in pieces of one frame,
// of a few, and of a tenth of a second, as what the output sends again must match what it sent.
TEST(SoundMixer, FramesComeOutTheSameInPiecesOfAnySize) {
    std::vector<Cue> cues;
    for (Voice v : kAllVoices) cues.push_back({.voice = v, .pan = 0.3f, .glide = 0.25f});
    cues.push_back(googaCueAt(1, -2));
    cues.push_back({.voice = Voice::Wall, .ordinal = 1, .glide = -0.25f});
    for (const Cue& cue : cues) {
        const std::size_t frames = std::size_t(ui::SoundMixer::lengthOf(cue)) + 10;
        ui::SoundMixer whole;
        whole.play(cue);
        std::vector<float> expected(frames * 2);
        whole.mix(expected);
        for (std::size_t piece : {1, 7, 331, 2400}) {
            SCOPED_TRACE("voice " + std::to_string(int(cue.voice)) + ", pieces of " +
                         std::to_string(piece));
            ui::SoundMixer inPieces;
            std::vector<float> got(frames * 2);
            const std::span<float> all(got);
            // The cue starts inside the first piece, as one written into what the server holds.
            const std::size_t start = std::min<std::size_t>(3, piece - 1);
            inPieces.playInto(cue, all.subspan(start * 2, (piece - start) * 2));
            for (std::size_t at = piece; at < frames; at += piece)
                inPieces.mix(all.subspan(at * 2, std::min(piece, frames - at) * 2));
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t i = 0; i + start * 2 < got.size(); ++i)
                ASSERT_EQ(got[i + start * 2], expected[i]) << "sample " << i;
            EXPECT_TRUE(inPieces.idle());
        }
    }
}

namespace {
// What reached the sound server.
struct Ears {
    std::vector<Cue> cues;
    int silences = 0;
    int players = 0;
    ui::SoundState state = ui::SoundState::On; // what the player says of its server
    int looks = 0;                             // asked to look for its server again
};

struct Player : ui::CuePlayer {
    explicit Player(Ears& ears)
        : ears(ears) {}
    void play(const std::vector<Cue>& cues) override {
        ears.cues.insert(ears.cues.end(), cues.begin(), cues.end());
    }
    void silence() override { ++ears.silences; }
    ui::SoundState state() const override { return ears.state; }
    void lookAgain() override { ++ears.looks; }
    Ears& ears;
};

} // namespace

// A front end with a sound whose cues are caught here; on a desk with or without a screen reader.
template <class Base> class SoundOn : public Base {
protected:
    void TearDown() override {
        if (this->frontEnd) this->frontEnd->setSound(nullptr);
        sound.reset();
        Base::TearDown();
    }
    // `player`: there is one to play through (else the game cannot play sound). `game`: where
    // the front end starts, by default the title window.
    void listen(bool asked, bool player = true, Game game = startProgram()) {
        this->start(std::move(game));
        sound =
            std::make_unique<ui::Sound>(asked, [this, player]() -> std::unique_ptr<ui::CuePlayer> {
                ++ears.players;
                if (!player) return nullptr;
                return std::make_unique<Player>(ears);
            });
        this->frontEnd->setSound(sound.get());
    }
    int count(Voice v) const {
        return int(std::count_if(ears.cues.begin(), ears.cues.end(),
                                 [v](const Cue& c) { return c.voice == v; }));
    }
    // In the steps of a real clock, each tick seen on its own.
    void playFor(int ms) {
        for (int t = 0; t < ms; t += 10) this->advanceBy(10);
    }

    Ears ears;
    std::unique_ptr<ui::Sound> sound;
};
using SoundOnDesk = SoundOn<Desk>;
using SoundWithReader = SoundOn<Listening>;

TEST_F(SoundOnDesk, AskedForTheLevelIsHeardAsItPlays) {
    listen(true);
    openLevel("cmdLevel1");
    EXPECT_TRUE(ears.cues.empty()) << "a level just opened makes no sound";
    typeDigit('2'); // onto imgGem
    EXPECT_EQ(count(Voice::Step), 1);
    EXPECT_EQ(count(Voice::Gem), 1);
    playFor(1000);
    EXPECT_GT(count(Voice::Googa), 5) << "the Googas patrol and are heard";
    typeDigit('8'); // back to (500, 500)
    typeDigit('8'); // onto Barrier(64)
    advanceBy(100);
    EXPECT_EQ(count(Voice::Death), 1);
    const std::size_t dead = ears.cues.size();
    playFor(1000);
    EXPECT_EQ(ears.cues.size(), dead) << "the Googas of a dead board are not heard";
}

TEST_F(SoundOnDesk, OffOrPausedNothingIsHeardAndNoServerIsReached) {
    listen(false);
    openLevel("cmdLevel1");
    typeDigit('2');
    advanceBy(1000);
    EXPECT_TRUE(ears.cues.empty());
    EXPECT_EQ(ears.players, 0) << "the sound server is only reached once sound is on";

    sound->setOn(true);
    key(Qt::Key_P, QStringLiteral("p")); // the pause is the front end's
    EXPECT_GT(ears.silences, 0) << "what sounded is cut off";
    typeDigit('6');
    advanceBy(1000);
    EXPECT_TRUE(ears.cues.empty()) << "paused";
    key(Qt::Key_P, QStringLiteral("p"));
    advanceBy(1);
    EXPECT_LE(ears.cues.size(), 2u) << "nothing heard at once on resuming";
    playFor(1000);
    EXPECT_GT(count(Voice::Googa), 5);
}

TEST_F(SoundOnDesk, ThePauseKeyStillsTheSoundAndResumingBringsItBack) {
    listen(true);
    openLevel("cmdLevel1");
    playFor(500);
    ASSERT_GT(count(Voice::Googa), 0);
    key(Qt::Key_P, QStringLiteral("p"));
    ASSERT_TRUE(frontEnd->paused());
    EXPECT_GT(ears.silences, 0) << "what sounded is cut off";
    const std::size_t before = ears.cues.size();
    key(Qt::Key_S, QStringLiteral("s")); // off and on again: still paused
    key(Qt::Key_S, QStringLiteral("s"));
    ASSERT_TRUE(sound->isOn());
    playFor(1000);
    EXPECT_EQ(ears.cues.size(), before) << "nothing is heard while paused";
    key(Qt::Key_P, QStringLiteral("p"));
    playFor(1000);
    EXPECT_GT(ears.cues.size(), before) << "the Googas are heard again";
}

// What happened while sound was off is gone: turned on again, only what happens next is heard.
TEST_F(SoundOnDesk, NothingFromTheTimeSoundWasOffIsHeardWhenItComesOn) {
    listen(true);
    openLevel("cmdLevel1");
    key(Qt::Key_S, QStringLiteral("s"));
    ASSERT_FALSE(sound->isOn());
    typeDigit('2'); // onto imgGem
    playFor(1000);
    key(Qt::Key_S, QStringLiteral("s"));
    ASSERT_TRUE(sound->isOn());
    EXPECT_TRUE(ears.cues.empty()) << "nothing at once";
    playFor(1000);
    EXPECT_EQ(count(Voice::Step) + count(Voice::Gem), 0);
    EXPECT_GT(count(Voice::Googa), 5);
    EXPECT_EQ(int(ears.cues.size()), count(Voice::Googa)) << "only the Googas' ticks since";
}

namespace {
// Level 1 open with its hero put on `cell` (left, top), standing still.
Game level1WithHeroOn(float left, float top) {
    Game game = opened("cmdLevel1");
    game.keepHappenings(false);
    game.piece(W::Level1, level1::hero).left = left;
    game.piece(W::Level1, level1::hero).top = top;
    return game;
}

// Whether imgGooga stands on the hero's cell or next to it.
bool googa1Near(const Game& game) {
    const Piece& hero = game.window(W::Level1).live().pieces[level1::hero];
    const Piece& googa = game.window(W::Level1).live().pieces[level1::googa1];
    const float dx = std::abs(googa.left - hero.left), dy = std::abs(googa.top - hero.top);
    return dx + dy <= 500;
}
} // namespace

// Inside imgGooga's loop the hero stands still: each time the Googa comes next to it, on the
// left and then on the right, the warning came a tick or two before, from that side, and never
// at another time.
TEST_F(SoundOnDesk, AMoverIsHeardComingATickOrTwoBeforeItReachesTheHero) {
    listen(true, true, level1WithHeroOn(1000, 3000));
    const std::int64_t tick = game().timerInterval(W::Level1, level1::googa1Timer);
    struct Heard {
        std::int64_t at;
        Cue cue;
    };
    std::vector<Heard> warnings;
    std::vector<std::int64_t> arrivals;
    bool near = googa1Near(game());
    for (std::int64_t t = 0; t < 8000; t += 10) {
        const std::size_t before = ears.cues.size();
        advanceBy(10);
        for (std::size_t i = before; i < ears.cues.size(); ++i)
            if (ears.cues[i].voice == Voice::Approach)
                warnings.push_back({game().now(), ears.cues[i]});
        const bool nowNear = googa1Near(game());
        if (nowNear && !near) arrivals.push_back(game().now());
        near = nowNear;
    }
    ASSERT_GE(arrivals.size(), 4u) << "two rounds of the loop, on either side";
    for (std::int64_t arrival : arrivals) {
        SCOPED_TRACE("arrival at " + std::to_string(arrival));
        const auto warned = std::find_if(warnings.begin(), warnings.end(), [&](const Heard& w) {
            return w.at < arrival && w.at >= arrival - 2 * tick;
        });
        ASSERT_NE(warned, warnings.end()) << "warned a tick or two before";
        EXPECT_EQ(warned->cue.ordinal, 0) << "as imgGooga";
    }
    for (const Heard& w : warnings) {
        SCOPED_TRACE("warning at " + std::to_string(w.at));
        EXPECT_TRUE(std::any_of(arrivals.begin(), arrivals.end(), [&](std::int64_t a) {
            return a > w.at && a <= w.at + 2 * tick;
        })) << "only ahead of an arrival";
    }
    EXPECT_EQ(warnings.size(), arrivals.size()) << "once for each";
    std::set<int> sides;
    for (const Heard& w : warnings) sides.insert(w.cue.pan < -0.3f ? -1 : w.cue.pan > 0.3f ? 1 : 0);
    EXPECT_EQ(sides, (std::set<int>{-1, 1})) << "from the left and from the right";
}

// No warning where none can help: paused, sound off, or the hero caught (the Googa still
// passes the cell).
TEST_F(SoundOnDesk, NoWarningWhilePausedOrOffOrOnADeadBoard) {
    enum class Quiet { Paused, Off, Caught };
    struct Case {
        const char* what;
        Quiet quiet;
        float left, top; // the hero's cell
    };
    const Case cases[] = {
        {"paused", Quiet::Paused, 1000, 3000},
        {"sound off", Quiet::Off, 1000, 3000},
        {"caught on imgGooga's way", Quiet::Caught, 500, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ears = {};
        listen(true, true, level1WithHeroOn(c.left, c.top));
        switch (c.quiet) {
        case Quiet::Paused:
            key(Qt::Key_P, QStringLiteral("p"));
            break;
        case Quiet::Off:
            key(Qt::Key_S, QStringLiteral("s"));
            break;
        case Quiet::Caught:
            for (int ms = 0; ms < 4000 && count(Voice::Death) == 0; ms += 10) advanceBy(10);
            ASSERT_EQ(count(Voice::Death), 1);
            EXPECT_GT(count(Voice::Approach), 0) << "heard coming";
            break;
        }
        const int warned = count(Voice::Approach);
        playFor(8000);
        EXPECT_EQ(count(Voice::Approach), warned);
        frontEnd->setSound(nullptr);
    }
}

// With a screen reader listening sound starts on; S turns it off and on, and says which.
TEST_F(SoundWithReader, STurnsSoundOffAndOnAndSaysWhich) {
    listen(false);
    openLevel("cmdLevel1");
    ASSERT_TRUE(sound->isOn());
    heard();
    key(Qt::Key_S, QStringLiteral("s"));
    EXPECT_FALSE(sound->isOn());
    EXPECT_EQ(heard(), QStringList{"Sound off"});
    playFor(1000);
    EXPECT_EQ(count(Voice::Googa), 0);
    key(Qt::Key_S, QStringLiteral("S"), Qt::ShiftModifier);
    EXPECT_TRUE(sound->isOn());
    EXPECT_EQ(heard(), QStringList{"Sound on"});
    playFor(1000);
    EXPECT_GT(count(Voice::Googa), 5);
}

// S says whether sound is really heard: only a connected stream is "Sound on". Turned on again,
// a player that lost its server looks for it at once.
TEST_F(SoundWithReader, SSaysWhetherSoundIsHeard) {
    struct Case {
        ui::SoundState player;
        QString said;
    };
    const Case cases[] = {
        {ui::SoundState::On, "Sound on"},
        {ui::SoundState::Connecting, "Sound on, connecting to the sound server"},
        {ui::SoundState::NoServer, "Sound unavailable: no sound server"},
    };
    listen(false);
    openLevel("cmdLevel1");
    heard();
    for (const Case& c : cases) {
        ears.state = c.player;
        const int looks = ears.looks;
        key(Qt::Key_S, QStringLiteral("s"));
        EXPECT_EQ(heard(), QStringList{"Sound off"});
        key(Qt::Key_S, QStringLiteral("s"));
        EXPECT_EQ(heard(), QStringList{c.said});
        EXPECT_EQ(ears.looks, looks + 1);
    }
    EXPECT_EQ(ears.players, 1) << "one player, made when sound was first on";
}

TEST_F(SoundWithReader, SSaysSoundIsUnavailableWhereTheGameCannotPlayIt) {
    listen(false, false);
    openLevel("cmdLevel1");
    heard();
    key(Qt::Key_S, QStringLiteral("s"));
    key(Qt::Key_S, QStringLiteral("s"));
    EXPECT_EQ(heard(), (QStringList{"Sound off", "Sound unavailable"}));
    typeDigit('2');
    EXPECT_TRUE(ears.cues.empty());
}

TEST_F(SoundOnDesk, SoundIsOnWhileAScreenReaderListens) {
    if (!platformAccessibility()) GTEST_SKIP() << "this Qt platform has no accessibility";
    listen(false);
    EXPECT_FALSE(sound->isOn());
    platformAccessibility()->setActive(true);
    EXPECT_TRUE(sound->isOn());
    platformAccessibility()->setActive(false);
    EXPECT_FALSE(sound->isOn());
}

TEST(SoundOption, TheCommandLineAsksForSound) {
    struct Case {
        std::vector<const char*> args;
        bool sound, calm;
        ui::CommandLine::Action action;
    };
    const Case cases[] = {
        {{}, false, false, ui::CommandLine::Action::Play},
        {{"--sound"}, true, false, ui::CommandLine::Action::Play},
        {{"--calm", "--sound"}, true, true, ui::CommandLine::Action::Play},
        {{"--sound=yes"}, false, false, ui::CommandLine::Action::Refuse},
    };
    for (const Case& c : cases) {
        std::vector<const char*> args = c.args;
        args.insert(args.begin(), "zorvik");
        const ui::CommandLine line = ui::readCommandLine(int(args.size()), args.data());
        EXPECT_EQ(line.action, c.action);
        if (c.action != ui::CommandLine::Action::Play) continue;
        EXPECT_EQ(line.sound, c.sound);
        EXPECT_EQ(line.calm, c.calm);
    }
    EXPECT_NE(std::string(ui::kUsage).find("--sound"), std::string::npos);
}

} // namespace zorvik::test
