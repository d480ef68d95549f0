#include "ui/access/sound_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zorvik::ui {

namespace {
enum class Wave : std::uint8_t { Sine, Square, Triangle, Noise };

// How one voice sounds: its wave, base frequency, length and the envelope's attack; `steps`
// frequencies played one after the other (a little tune) when there are more than one.
struct VoiceSound {
    Wave wave;
    float frequency; // Hz
    float seconds;
    float attack; // seconds
    float sweep;  // octaves over the sound, on top of the cue's glide
    float level;
    int notes = 1; // an arpeggio up in major thirds and fifths
};

constexpr std::array<VoiceSound, 8> kVoices{{
    {Wave::Square, 392, 0.09f, 0.005f, 0, 0.30f},  // Googa
    {Wave::Triangle, 196, 0.14f, 0.01f, 0, 0.55f}, // Walker
    {Wave::Noise, 900, 0.08f, 0.004f, 0, 0.45f},   // Wall
    {Wave::Noise, 3000, 0.025f, 0.001f, 0, 0.35f}, // Step
    {Wave::Sine, 1568, 0.18f, 0.002f, 0, 0.50f},   // Gem
    {Wave::Sine, 440, 0.35f, 0.01f, 1, 0.55f},     // Door
    {Wave::Square, 330, 0.6f, 0.005f, -2, 0.40f},  // Death
    {Wave::Sine, 523, 0.6f, 0.005f, 0, 0.55f, 4},  // Finished
}};

// Each mover of a kind a few semitones from the last.
constexpr std::array<float, 6> kOrdinalSemitones{0, 3, 7, 10, 14, 17};
constexpr std::array<float, 4> kNoteSemitones{0, 4, 7, 12};

const VoiceSound& soundOf(const Cue& cue) {
    return kVoices[std::size_t(cue.voice)];
}

float envelope(const VoiceSound& v, float t) {
    const float attack = std::min(1.f, t / v.attack);
    const float decay = std::exp(-4.f * t / v.seconds);                // quiet by the end
    const float tail = std::clamp((v.seconds - t) / 0.005f, 0.f, 1.f); // no click at the end
    return attack * decay * tail;
}
} // namespace

int SoundMixer::lengthOf(const Cue& cue) {
    return int(soundOf(cue).seconds * kRate);
}

void SoundMixer::play(const Cue& cue) {
    playing_.push_back({.cue = cue, .length = lengthOf(cue)});
}

float SoundMixer::sample(Playing& p) {
    const VoiceSound& v = soundOf(p.cue);
    const float t = float(p.frame) / kRate;
    const float along = float(p.frame) / float(p.length);
    const int note = std::min(v.notes - 1, int(along * float(v.notes)));
    const float semitones =
        kOrdinalSemitones[std::size_t(p.cue.ordinal) % kOrdinalSemitones.size()] +
        kNoteSemitones[std::size_t(note) % kNoteSemitones.size()];
    const float frequency = v.frequency * p.cue.pitch * std::exp2(semitones / 12) *
                            std::exp2((v.sweep + p.cue.glide) * along);
    p.phase += frequency / kRate;
    const bool newCycle = p.phase >= 1 || p.frame == 0;
    p.phase -= std::floor(p.phase);
    const float phase = float(p.phase);
    float wave = 0;
    switch (v.wave) {
    case Wave::Sine:
        wave = std::sin(2 * std::numbers::pi_v<float> * phase);
        break;
    case Wave::Square:
        wave = phase < 0.5f ? 0.6f : -0.6f;
        break;
    case Wave::Triangle:
        wave = 4 * std::abs(phase - 0.5f) - 1;
        break;
    case Wave::Noise:
        // A new random value once a cycle of the voice's frequency: noise that is lower for a
        // lower pitch, so above is told from below.
        if (newCycle) {
            p.noise ^= p.noise << 13;
            p.noise ^= p.noise >> 17;
            p.noise ^= p.noise << 5;
            p.held = float(p.noise) / 2147483648.f - 1;
        }
        wave = p.held;
        break;
    }
    return wave * v.level * p.cue.gain * envelope(v, t);
}

void SoundMixer::render(std::span<std::int16_t> frames) {
    std::vector<float> mix(frames.size(), 0.f);
    for (Playing& p : playing_) {
        // Equal power across the two speakers.
        const float angle = (std::clamp(p.cue.pan, -1.f, 1.f) + 1) * std::numbers::pi_v<float> / 4;
        const float left = std::cos(angle), right = std::sin(angle);
        for (std::size_t i = 0; i + 1 < frames.size() && p.frame < p.length; i += 2, ++p.frame) {
            const float s = sample(p);
            mix[i] += s * left;
            mix[i + 1] += s * right;
        }
    }
    std::erase_if(playing_, [](const Playing& p) { return p.frame >= p.length; });
    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = std::int16_t(std::lround(std::clamp(mix[i], -1.f, 1.f) * 32767));
}

} // namespace zorvik::ui
