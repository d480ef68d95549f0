#pragma once

#include "ui/sound/sound_cues.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zorvik::ui {

// Makes each cue's sound in code and mixes all that play at once into interleaved 16-bit
// stereo frames. Knows nothing of audio devices, so it is tested offline.
class SoundMixer {
public:
    static constexpr int kRate = 24000;
    // No pile-up of cues goes beyond this share of full scale; a single cue is never touched.
    static constexpr float kCeiling = 0.97f;

    // Starts at the next frame mixed.
    void play(const Cue& cue);
    // Starts `cue` in frames already mixed: adds its first frames into `mixed` (stereo, as
    // `mix` makes them), and it goes on after them. How many frames it sounded in.
    std::size_t playInto(const Cue& cue, std::span<float> mixed);
    // Fills every frame of `frames` (left, right, left, ...), silence where nothing plays.
    void render(std::span<std::int16_t> frames);
    // The same in two halves: the next frames as they add up, then as they are heard. `mix`
    // says how many of the frames, from the first, had a cue sounding.
    std::size_t mix(std::span<float> mixed);
    static void limit(std::span<const float> mixed, std::span<std::int16_t> frames);
    bool idle() const { return playing_.empty(); }
    void clear() { playing_.clear(); }
    // How many frames a cue lasts.
    static int lengthOf(const Cue& cue);

private:
    struct Playing {
        Cue cue;
        int frame = 0;
        int length = 0;
        float phase = 0;     // in cycles
        float step = 0;      // cycles a sample
        float stepRatio = 1; // the step's change a sample: the sweep and the glide
        float decay = 1, decayRatio = 1;
        float attackFrames = 1;
        float loudness = 0; // the voice's level times the cue's gain
        // From the first frame the attack is over to the one after the last before the tail:
        // there the envelope is the decay alone.
        int steadyFrom = 0, steadyTo = 0;
        int note = 0;
        std::uint32_t noise = 0x9e3779b9u;
        float held = 0;               // the noise's current value
        const float* cycle = nullptr; // a mover's timbre: one cycle of its harmonics
        float noiseShare = 0;         // and how much noise it has
        bool ringed = false;          // the noise carried by the harmonics, not added
    };
    static float sample(Playing& p);
    // For each kind of wave (the voices' Wave).
    template <auto Wave> static float waveAt(Playing& p, bool newCycle);
    template <auto Wave>
    static float* addSteady(Playing& p, float* mixed, int frames, float left, float right);
    static int steadyUntil(const Playing& p, int end);
    static Playing started(const Cue& cue);
    static std::size_t addInto(Playing& p, std::span<float> mixed);
    std::vector<Playing> playing_;
    std::vector<float> mix_;
};

} // namespace zorvik::ui
