// What the mixer's voices sound like, measured on its output: every mover of a level has a
// sound of its own wherever it stands, and a cue's pitch moves as its place says.

#include "app/program.h"
#include "engine/forecast.h"
#include "ui/sound/sound_cues.h"
#include "ui/sound/sound_mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace zorvik::test {

namespace {
using ui::Cue;
using ui::SoundMixer;
using ui::Voice;

// Frames of a cue alone, both speakers added up, from `from` to `to` of its length (0 .. 1).
std::vector<float> rendered(const Cue& cue, double from = 0, double to = 1) {
    SoundMixer mixer;
    mixer.play(cue);
    const std::size_t length = std::size_t(SoundMixer::lengthOf(cue));
    std::vector<std::int16_t> frames(length * 2);
    mixer.render(frames);
    std::vector<float> mono;
    for (std::size_t i = std::size_t(from * double(length)); i < std::size_t(to * double(length));
         ++i)
        mono.push_back(float(frames[2 * i]) + float(frames[2 * i + 1]));
    return mono;
}

constexpr std::size_t kFftSize = 8192;
constexpr double kBinHz = double(SoundMixer::kRate) / kFftSize;

// The spectrum of `samples` under a Hann window, zero-padded.
std::vector<std::complex<double>> fft(std::span<const float> samples) {
    std::vector<std::complex<double>> x(kFftSize);
    const std::size_t n = std::min(samples.size(), kFftSize);
    for (std::size_t i = 0; i < n; ++i)
        x[i] = samples[i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n)));
    for (std::size_t i = 1, j = 0; i < kFftSize; ++i) { // bit-reversed order
        std::size_t bit = kFftSize >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (std::size_t len = 2; len <= kFftSize; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (std::size_t i = 0; i < kFftSize; i += len) {
            std::complex<double> wk = 1;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * wk;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    return x;
}

// The power of `samples` in semitone-wide bands from 100 Hz to 8 kHz, as the ear hears pitch
// and timbre, in dB below the loudest band and no lower than kFloor.
constexpr double kFloor = -40;
std::vector<double> bands(std::span<const float> samples) {
    const std::vector<std::complex<double>> x = fft(samples);
    std::vector<double> power;
    for (double low = 100; low < 8000; low *= std::exp2(1.0 / 12)) {
        double sum = 1e-12;
        for (auto bin = std::size_t(low / kBinHz); double(bin) * kBinHz < low * std::exp2(1.0 / 12);
             ++bin)
            sum += std::norm(x[bin]);
        power.push_back(10 * std::log10(sum));
    }
    const double loudest = *std::max_element(power.begin(), power.end());
    for (double& p : power) p = std::max(kFloor, p - loudest);
    return power;
}

// The frequency of the strongest partial between 100 Hz and 3 kHz, between bins by a parabola.
double peakHz(std::span<const float> samples) {
    const std::vector<std::complex<double>> x = fft(samples);
    std::size_t best = std::size_t(100 / kBinHz);
    for (std::size_t bin = best; double(bin) * kBinHz < 3000; ++bin)
        if (std::abs(x[bin]) > std::abs(x[best])) best = bin;
    const double l = std::abs(x[best - 1]), c = std::abs(x[best]), r = std::abs(x[best + 1]);
    return (double(best) + 0.5 * (l - r) / (l - 2 * c + r)) * kBinHz;
}

// How far apart two sounds are, pitch and timbre: the mean difference in dB over the bands
// where either of them is heard. 0 for one sound at any loudness.
double distance(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    int heard = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == kFloor && b[i] == kFloor) continue;
        sum += std::abs(a[i] - b[i]);
        ++heard;
    }
    return heard ? sum / heard : 0;
}

// A mover's cue `rows` below the hero (above for fewer than 0), in the hero's column.
Cue moverCue(const Mover& m, int rows) {
    constexpr Voice voices[] = {Voice::Googa, Voice::Walker, Voice::Wall};
    Piece hero;
    hero.left = 2500;
    hero.top = 4500;
    hero.width = hero.height = 500;
    Piece at = hero;
    at.top += float(rows) * 500;
    return ui::placed(voices[std::size_t(m.kind)], m.ordinal - 1, hero, at);
}

std::string nameOf(const Mover& m) {
    static const char* kinds[] = {"Googa", "walker", "wall"};
    return std::string(kinds[std::size_t(m.kind)]) + " " + std::to_string(m.ordinal);
}

// Beyond this many rows the pitch moves no more.
constexpr int kRows = 8;
} // namespace

// Two movers may stand where their pitches meet (Googa 2 two rows below Googa 1); each must
// still sound like itself there, so a player can tell which one moved; and the warning that a
// mover comes sounds like none of them.
TEST(SoundVoices, NoTwoMoversOfALevelNorAWarningSoundAlikeWhereverTheyStand) {
    constexpr double kApart = 6; // dB
    struct Sound {
        std::string name;
        bool warning;
        std::vector<std::vector<double>> byRow; // from kRows above the hero to kRows below
    };
    for (WindowId level : {WindowId::Level1, WindowId::Level2, WindowId::Level3}) {
        std::vector<Sound> sounds;
        for (const Mover& m : moverTimetable(level)->movers)
            for (bool warning : {false, true}) {
                Sound& s = sounds.emplace_back(Sound{nameOf(m), warning, {}});
                if (warning) s.name = "the warning of " + s.name;
                for (int rows = -kRows; rows <= kRows; ++rows) {
                    Cue cue = moverCue(m, rows);
                    if (warning) cue.voice = Voice::Approach;
                    s.byRow.push_back(bands(rendered(cue)));
                }
            }
        double closest = 1e9;
        std::string pair;
        for (std::size_t a = 0; a < sounds.size(); ++a)
            for (std::size_t b = a + 1; b < sounds.size(); ++b) {
                if (sounds[a].warning && sounds[b].warning) continue; // they share one voice
                for (int ra = -kRows; ra <= kRows; ++ra)
                    for (int rb = -kRows; rb <= kRows; ++rb) {
                        const double d = distance(sounds[a].byRow[std::size_t(ra + kRows)],
                                                  sounds[b].byRow[std::size_t(rb + kRows)]);
                        if (d >= closest) continue;
                        closest = d;
                        pair = sounds[a].name + " " + std::to_string(ra) + " rows down and " +
                               sounds[b].name + " " + std::to_string(rb) + " rows down";
                    }
            }
        EXPECT_GT(closest, kApart) << windowName(level) << ": " << pair << " sound alike";
    }
}

// Movers of one kind are as loud as each other, so that where several sound at once, the
// balance between the speakers says where they are, not which they are.
TEST(SoundVoices, MoversOfAKindAreEquallyLoud) {
    const auto rms = [](const Cue& cue) {
        const std::vector<float> s = rendered(cue);
        double sum = 0;
        for (float v : s) sum += double(v) * v;
        return std::sqrt(sum / double(s.size()));
    };
    for (WindowId level : {WindowId::Level1, WindowId::Level2, WindowId::Level3})
        for (const Mover& m : moverTimetable(level)->movers) {
            SCOPED_TRACE(nameOf(m));
            const double first = rms(moverCue({0, m.kind, 1}, 0));
            EXPECT_NEAR(rms(moverCue(m, 0)), first, first * 0.03);
        }
}

// Above the hero a cue's pitch rises as it sounds, below it falls, level with it it holds.
TEST(SoundVoices, ACuesPitchRisesAboveTheHeroAndFallsBelow) {
    struct Row {
        Mover mover;
        int rows;               // below the hero
        double lowest, highest; // of the pitch at the end over the pitch at the start
    };
    const Row rows[] = {
        {{0, MoverKind::Googa, 1}, -3, 1.08, 1.2},  {{0, MoverKind::Googa, 1}, 3, 0.83, 0.93},
        {{0, MoverKind::Googa, 1}, 0, 0.99, 1.01},  {{0, MoverKind::Walker, 1}, -1, 1.08, 1.2},
        {{0, MoverKind::Walker, 1}, 2, 0.83, 0.93}, {{0, MoverKind::Walker, 1}, 0, 0.99, 1.01},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(nameOf(r.mover) + ", " + std::to_string(r.rows) + " rows down");
        const Cue cue = moverCue(r.mover, r.rows);
        const double ratio = peakHz(rendered(cue, 0.7, 1)) / peakHz(rendered(cue, 0, 0.3));
        EXPECT_GE(ratio, r.lowest);
        EXPECT_LE(ratio, r.highest);
    }
}

} // namespace zorvik::test
