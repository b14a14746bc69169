// The synthesizer's instruments: oscillators, envelopes, filtered noise, a float mix bus, and
// the step that turns a mix into a clip at its loudness. Shared by the effects and the music.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "game/audio/sound_effect.hpp"

namespace dawn::game::synth {

constexpr int kEffectRate = 44100;
// The music at half the rate: its loops are long, and a quarter of a megabyte less each
// (its highest parts, the hats, lose only what lies over 11 kHz).
constexpr int kMusicRate = 22050;
constexpr float kTwoPi = 6.28318530718f;
// Loudness after normalising, as the RMS of a clip's loudest 100 ms in fractions of full
// scale: every effect alike, the music below them. No peak goes past kPeakLimit.
constexpr float kEffectLoudness = 0.22f;
constexpr float kMusicLoudness = 0.13f;
constexpr float kPeakLimit = 0.9f;

// The clips' names, by effect id and by music track: what a player without a device records.
const char* effect_name(SoundEffect effect);
const char* music_name(int track);

// std::sin per sample would make the music loops slow to build.
class SineTable {
  public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) t_[i] = std::sin(kTwoPi * float(i) / float(kSize));
    }
    float at(float phase) const {  // phase in [0, 1)
        float x = phase * kSize;
        int i = static_cast<int>(x);
        return t_[i] + (t_[i + 1] - t_[i]) * (x - float(i));
    }

  private:
    std::array<float, kSize + 1> t_;
};

const SineTable& sine_table();

// Noise from a fixed seed: sound data, not game randomness.
class Lcg {
  public:
    explicit Lcg(std::uint32_t seed) : s_(seed) {}
    float next() {  // -1 to 1
        s_ = s_ * 1664525u + 1013904223u;
        return float(s_ >> 8) / float(1 << 23) - 1.0f;
    }

  private:
    std::uint32_t s_;
};

inline float midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// One-pole low-pass coefficient for a cutoff in Hz, `step` seconds a sample.
inline float one_pole(float hz, float step) {
    float w = kTwoPi * hz * step;
    return w / (1.0f + w);
}

// Float mix bus at a sample rate. A loop wraps what runs past its end back to its start, so
// it repeats without a seam.
struct Mix {
    int rate;
    float step;  // seconds per sample
    std::vector<float> s;
    bool wrap;
    explicit Mix(float seconds, bool loop = false, int sample_rate = kEffectRate)
        : rate(sample_rate),
          step(1.0f / float(sample_rate)),
          s(static_cast<size_t>(seconds * float(sample_rate) + 0.5f)),
          wrap(loop) {}
    size_t at_sample(float seconds) const { return static_cast<size_t>(seconds * float(rate) + 0.5f); }
    void add(size_t i, float v) {
        if (i < s.size())
            s[i] += v;
        else if (wrap)
            s[i % s.size()] += v;
    }
};

// Loudness over a note: linear attack, exponential decay, linear release into its end.
struct Env {
    float attack = 0.005f;
    float decay = 0;  // e-folds per second; 0 holds
    float release = 0.02f;
};

// The attack and release ramps of a note of n samples, as multipliers per sample.
struct Edges {
    size_t n, attack, release;
    float up, down;
    Edges(const Env& e, size_t samples, int rate)
        : n(samples),
          attack(std::min(samples, size_t(e.attack * float(rate)))),
          release(std::min(samples, size_t(e.release * float(rate)))),
          up(attack ? 1.0f / float(attack) : 0.0f),
          down(release ? 1.0f / float(release) : 0.0f) {}
    float at(size_t i) const {
        float g = i < attack ? float(i) * up : 1.0f;
        return n - i < release ? g * float(n - i) * down : g;
    }
};

enum class Wave { sine, square, triangle };

struct Tone {
    float start = 0, dur = 0.1f;
    float freq = 440, glide_to = 0;  // Hz; glide_to > 0 slides there exponentially
    float amp = 0.5f;
    Wave wave = Wave::sine;
    Env env;
    float vibrato = 0;  // depth as a fraction of the frequency, at 6 Hz
    float lowpass = 0;  // Hz; takes the edge off squares; 0 leaves the wave as it is
};

struct Noise {
    float start = 0, dur = 0.1f, amp = 0.5f;
    float lowpass = 8000, lowpass_to = 0;  // Hz; the cutoff may sweep to lowpass_to
    float highpass = 0;                    // Hz; 0 keeps the lows
    Env env;
    std::uint32_t seed = 1;
};

void add(Mix& m, const Tone& t);
void add(Mix& m, const Noise& z);
// A struck bell: inharmonic partials, the higher ones dying sooner.
void bell(Mix& m, float start, float dur, float freq, float amp);
// The clip of the mix, normalised to `loudness` (the RMS of its loudest 100 ms) without a peak
// past kPeakLimit; `fade` ramps its ends to zero.
ClipRef finish(std::string name, Mix& m, float loudness, bool fade);

}  // namespace dawn::game::synth
