#include "ui/sound/sound_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvik::ui {

namespace {
// Timbre: a mover's own mix of harmonics and noise (see kTimbres).
enum class Wave : std::uint8_t { Sine, Square, Triangle, Noise, Timbre };

// How one voice sounds: its wave, base frequency, length and the envelope's attack; with more
// than one of `notes`, the notes of a little tune one after the other.
struct VoiceSound {
    Wave wave;
    float frequency; // Hz
    float seconds;
    float attack; // seconds
    float sweep;  // octaves over the sound, on top of the cue's glide
    float level;
    int notes = 1; // an arpeggio up in major thirds and fifths
};

constexpr std::array<VoiceSound, 10> kVoices{{
    {Wave::Timbre, 392, 0.09f, 0.005f, 0, 0.30f},       // Googa
    {Wave::Timbre, 196, 0.14f, 0.01f, 0, 0.55f},        // Walker
    {Wave::Timbre, 900, 0.08f, 0.004f, 0, 0.45f},       // Wall
    {Wave::Noise, 3000, 0.025f, 0.001f, 0, 0.35f},      // Step
    {Wave::Sine, 1568, 0.18f, 0.002f, 0, 0.50f},        // Gem
    {Wave::Sine, 440, 0.35f, 0.01f, 1, 0.55f},          // Door
    {Wave::Square, 330, 0.6f, 0.005f, -2, 0.40f},       // Death
    {Wave::Sine, 523, 0.6f, 0.005f, 0, 0.55f, 4},       // Finished
    {Wave::Triangle, 147, 0.04f, 0.002f, -0.5f, 0.45f}, // Blocked: a dull knock
    {Wave::Sine, 1319, 0.07f, 0.002f, 0, 0.40f, 2},     // Approach: a quick high pip-pip
}};

// Each mover's own timbre, so that no two sound alike even where their pitches meet: the
// amplitudes of its first harmonics and how much noise is added to them (or, ringed, how the
// noise is carried by them), at the loudness (RMS) of the wave its kind first had (a square of
// 0.6, a triangle, uniform noise), so that where the player hears the movers stays as it was.
struct Timbre {
    std::array<float, 8> harmonics;
    float noise;
    float rms;
    bool ringed = false;
};
constexpr float kSquareRms = 0.6f, kTriangleRms = 0.57735f, kNoiseRms = 0.57735f;
constexpr float kThird = 1.f / 3, kFifth = 1.f / 5, kSeventh = 1.f / 7;
constexpr std::size_t kGoogaTimbres = 6, kWalkerTimbre = 6, kWallTimbres = 7;
constexpr std::array<Timbre, 9> kTimbres{{
    // The Googas, by ordinal.
    {{1, 0, kThird, 0, kFifth, 0, kSeventh, 0}, 0, kSquareRms},     // hollow
    {{1, 0.7f, 0.1f, 0.5f, 0.05f, 0.35f, 0, 0.25f}, 0, kSquareRms}, // buzzing: even harmonics
    {{0.25f, 1, 0.7f, 0, 0, 0, 0, 0}, 0, kSquareRms},               // nasal: the fundamental weak
    {{1, 0, 0, 0.8f, 0.6f, 0, 0, 0}, 0, kSquareRms},                // bell-like, high partials
    {{0.5f, 0, 1, 0, 0, 0.6f, 0, 0}, 0, kSquareRms}, // reedy: the third harmonic first
    {{1, 0.9f, 0, 0, 0, 0, 0, 0}, 0, kSquareRms},    // round, with its octave
    // The walker: a triangle.
    {{1, 0, 1.f / 9, 0, 1.f / 25, 0, 1.f / 49, 0}, 0, kTriangleRms},
    // The sliding walls: a low rush of noise, and a hiss: the noise carried up high.
    {{}, 1, kNoiseRms},
    {{0, 0, 1, 0, 0, 0, 0, 0}, 1, kNoiseRms, true},
}};

std::size_t timbreOf(const Cue& cue) {
    const std::size_t ordinal = std::size_t(std::max(0, cue.ordinal));
    switch (cue.voice) {
    case Voice::Walker:
        return kWalkerTimbre;
    case Voice::Wall:
        return kWallTimbres + ordinal % 2;
    default:
        return ordinal % kGoogaTimbres;
    }
}

// One cycle of a timbre's harmonics, scaled to its loudness, and its noise's share.
constexpr std::size_t kTableSize = 2048;
struct TimbreTable {
    std::array<float, kTableSize> cycle{};
    float noise = 0;
    bool ringed = false;
};

TimbreTable tableOf(const Timbre& t) {
    TimbreTable table;
    double power = 0;
    for (std::size_t i = 0; i < kTableSize; ++i) {
        double v = 0;
        for (std::size_t h = 0; h < t.harmonics.size(); ++h)
            v += t.harmonics[h] *
                 std::sin(2 * std::numbers::pi * double(h + 1) * double(i) / double(kTableSize));
        table.cycle[i] = float(v);
        power += v * v;
    }
    // The tone and the noise are unrelated, so their powers add up, or multiply where the tone
    // carries the noise; uniform noise's is 1/3.
    const double tone = power / double(kTableSize), noise = double(t.noise * t.noise) / 3;
    const double total = std::sqrt(t.ringed ? tone * noise : tone + noise);
    const float scale = float(double(t.rms) / total);
    for (float& v : table.cycle) v *= scale;
    table.noise = t.ringed ? t.noise : t.noise * scale;
    table.ringed = t.ringed;
    return table;
}

const TimbreTable& tableOf(std::size_t timbre) {
    static const std::array<TimbreTable, kTimbres.size()> tables = [] {
        std::array<TimbreTable, kTimbres.size()> t;
        for (std::size_t i = 0; i < kTimbres.size(); ++i) t[i] = tableOf(kTimbres[i]);
        return t;
    }();
    return tables[timbre];
}

// Each mover of a kind a few semitones from the last.
constexpr std::array<float, 6> kOrdinalSemitones{0, 3, 7, 10, 14, 17};
constexpr std::array<float, 4> kNoteSemitones{0, 4, 7, 12};
constexpr float kTailFrames = 0.005f * SoundMixer::kRate;

const VoiceSound& soundOf(const Cue& cue) {
    return kVoices[std::size_t(cue.voice)];
}

// A new random value once a cycle of the voice's frequency: noise that is lower for a lower
// pitch, so above is told from below.
float heldNoise(std::uint32_t& noise, float& held, bool newCycle) {
    if (newCycle) {
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        held = float(noise) / 2147483648.f - 1;
    }
    return held;
}

} // namespace

int SoundMixer::lengthOf(const Cue& cue) {
    return int(soundOf(cue).seconds * kRate);
}

// Pitch and envelope move by a fixed ratio a sample, so a sample costs a few multiplications.
SoundMixer::Playing SoundMixer::started(const Cue& cue) {
    const VoiceSound& v = soundOf(cue);
    Playing p{.cue = cue, .length = lengthOf(cue)};
    const float semitones =
        kOrdinalSemitones[std::size_t(cue.ordinal) % kOrdinalSemitones.size()] + kNoteSemitones[0];
    p.step = v.frequency * cue.pitch * std::exp2(semitones / 12) / kRate;
    p.stepRatio = std::exp2((v.sweep + cue.glide) / float(p.length));
    p.decayRatio = std::exp(-4.f / float(p.length)); // quiet by the end
    p.attackFrames = std::max(1.f, v.attack * kRate);
    p.loudness = v.level * cue.gain;
    // Where a frame's attack and tail both come to 1 exactly.
    p.steadyFrom = int(std::ceil(p.attackFrames));
    p.steadyTo = p.length - int(std::ceil(kTailFrames)) + 1;
    if (v.wave == Wave::Timbre) {
        const TimbreTable& table = tableOf(timbreOf(cue));
        p.cycle = table.cycle.data();
        p.noiseShare = table.noise;
        p.ringed = table.ringed;
    }
    return p;
}

void SoundMixer::play(const Cue& cue) {
    playing_.push_back(started(cue));
}

std::size_t SoundMixer::playInto(const Cue& cue, std::span<float> mixed) {
    Playing p = started(cue);
    const std::size_t sounded = addInto(p, mixed);
    if (p.frame < p.length) playing_.push_back(p);
    return sounded;
}

// The wave at the phase just reached.
template <auto W> float SoundMixer::waveAt(Playing& p, bool newCycle) {
    const float phase = p.phase;
    if constexpr (W == Wave::Sine) {
        return std::sin(2 * std::numbers::pi_v<float> * phase);
    } else if constexpr (W == Wave::Square) {
        return phase < 0.5f ? 0.6f : -0.6f;
    } else if constexpr (W == Wave::Triangle) {
        return 4 * std::abs(phase - 0.5f) - 1;
    } else if constexpr (W == Wave::Noise) {
        return heldNoise(p.noise, p.held, newCycle);
    } else {
        // The phase is below 1, so its place in the table is too.
        const float wave = p.cycle[unsigned(int(phase * float(kTableSize))) % kTableSize];
        if (!p.ringed && p.noiseShare == 0) return wave;
        const float noise = p.noiseShare * heldNoise(p.noise, p.held, newCycle);
        return p.ringed ? wave * noise : wave + noise;
    }
}

// One frame, wherever it falls: a new note, the attack, the tail.
float SoundMixer::sample(Playing& p) {
    static constexpr std::array<float (*)(Playing&, bool), 5> waves{
        &waveAt<Wave::Sine>, &waveAt<Wave::Square>, &waveAt<Wave::Triangle>, &waveAt<Wave::Noise>,
        &waveAt<Wave::Timbre>};
    const VoiceSound& v = soundOf(p.cue);
    const int note = std::min(v.notes - 1, p.frame * v.notes / p.length);
    if (note != p.note) {
        p.step *= std::exp2(
            (kNoteSemitones[std::size_t(note)] - kNoteSemitones[std::size_t(p.note)]) / 12);
        p.note = note;
    }
    p.phase += p.step;
    const bool newCycle = p.phase >= 1 || p.frame == 0;
    if (p.phase >= 1) p.phase -= std::floor(p.phase);
    p.step *= p.stepRatio;
    const float wave = waves[std::size_t(v.wave)](p, newCycle);
    const float attack = std::min(1.f, float(p.frame) / p.attackFrames);
    const float tail = std::min(1.f, float(p.length - p.frame) / kTailFrames); // no click
    const float level = p.loudness * attack * p.decay * tail;
    p.decay *= p.decayRatio;
    return wave * level;
}

// The frames from here to `end` that are steady and in the note already playing, up to the
// next that is not: none if this one is not.
int SoundMixer::steadyUntil(const Playing& p, int end) {
    const int notes = soundOf(p.cue).notes;
    // The first frame of the next note: p.note's frames are those where frame * notes /
    // length is p.note.
    const int noteEnd =
        p.note + 1 < notes ? ((p.note + 1) * p.length + notes - 1) / notes : p.length;
    if (p.frame < p.steadyFrom || p.frame >= noteEnd || p.frame >= p.steadyTo) return p.frame;
    return std::min({end, noteEnd, p.steadyTo});
}

// The same sums as `sample` where attack and tail are 1, which leave them as they are; on a
// copy of the voice that the compiler keeps in registers.
template <auto W>
float* SoundMixer::addSteady(Playing& p, float* mixed, int frames, float left, float right) {
    Playing q = p;
    for (int i = 0; i < frames; ++i, mixed += 2) {
        q.phase += q.step;
        const bool newCycle = q.phase >= 1;
        if (newCycle) q.phase -= std::floor(q.phase);
        q.step *= q.stepRatio;
        const float s = waveAt<W>(q, newCycle) * (q.loudness * q.decay);
        q.decay *= q.decayRatio;
        mixed[0] += s * left;
        mixed[1] += s * right;
    }
    q.frame += frames;
    p = q;
    return mixed;
}

std::size_t SoundMixer::addInto(Playing& p, std::span<float> mixed) {
    static constexpr std::array<float* (*)(Playing&, float*, int, float, float), 5> steady{
        &addSteady<Wave::Sine>, &addSteady<Wave::Square>, &addSteady<Wave::Triangle>,
        &addSteady<Wave::Noise>, &addSteady<Wave::Timbre>};
    // Equal power across the two speakers.
    const float angle = (std::clamp(p.cue.pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
    const float left = std::cos(angle), right = std::sin(angle);
    const int first = p.frame;
    const int end = std::min(p.length, p.frame + int(mixed.size() / 2));
    float* out = mixed.data();
    while (p.frame < end) {
        if (const int until = steadyUntil(p, end); until > p.frame) {
            out = steady[std::size_t(soundOf(p.cue).wave)](p, out, until - p.frame, left, right);
            continue;
        }
        const float s = sample(p);
        out[0] += s * left;
        out[1] += s * right;
        out += 2;
        ++p.frame;
    }
    return std::size_t(p.frame - first);
}

std::size_t SoundMixer::mix(std::span<float> mixed) {
    std::fill(mixed.begin(), mixed.end(), 0.f);
    std::size_t sounded = 0;
    for (Playing& p : playing_) sounded = std::max(sounded, addInto(p, mixed));
    std::erase_if(playing_, [](const Playing& p) { return p.frame >= p.length; });
    return sounded;
}

// Up to the loudest single cue (0.55 of full scale) a sample is left as it is; above, it bends
// smoothly towards the ceiling and never reaches it, however many cues pile up. Sample by
// sample, so frames mixed again later come out the same.
void SoundMixer::limit(std::span<const float> mixed, std::span<std::int16_t> frames) {
    constexpr float knee = 0.6f, room = kCeiling - knee;
    // Mostly no sample is over the knee: then each is only scaled, many at a time.
    int over = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) over |= std::abs(mixed[i]) > knee;
    if (!over) {
        for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = std::int16_t(mixed[i] * 32767);
        return;
    }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const float x = mixed[i], size = std::abs(x);
        float y = x;
        if (size > knee) {
            const float over = (size - knee) / room;
            y = std::copysign(knee + room * over / (1 + over), x);
        }
        frames[i] = std::int16_t(y * 32767);
    }
}

void SoundMixer::render(std::span<std::int16_t> frames) {
    mix_.resize(frames.size());
    mix(mix_);
    limit(mix_, frames);
}

} // namespace zorvik::ui
