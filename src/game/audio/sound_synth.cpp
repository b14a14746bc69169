// The synthesizer behind game/audio/sound_synth.hpp: every effect and both music loops made
// from oscillators, envelopes and filtered noise, then normalised to one loudness.
//
// Index of this file (each section opens with a banner comment):
//   building blocks   sine table, noise, the mix bus, envelopes, tones, loudness
//   effects           one function per sound effect
//   music             the start page's and the battle page's loops
//   by id             synth_effect and synth_music
//   shared clips      made once per process: now, on a worker thread, or as names alone
#include "game/audio/sound_synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/task_runner.hpp"

namespace dawn::game {
namespace {

constexpr int kRate = 44100;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kStep = 1.0f / kRate;  // seconds per sample
// Loudness after normalising, as the RMS of a clip's loudest 100 ms in fractions of full
// scale: every effect alike, the music below them. No peak goes past kPeakLimit.
constexpr float kEffectLoudness = 0.22f;
constexpr float kMusicLoudness = 0.13f;
constexpr float kPeakLimit = 0.9f;

// ------------------------------------------------------------- building blocks

// The clips' names, by effect id and by music track: what a player without a device records.
constexpr std::array<const char*, kEffectCount> kEffectNames = {
    "sfx0_click",       "sfx1_tick",          "sfx2_confirm",  "sfx3_count_start", "sfx4_menu_open",
    "sfx5_hit",         "sfx6_hurt",          "sfx7_defeat",   "sfx8_level_up",    "sfx9_result",
    "sfx10_boss_intro", "sfx11_boss_fanfare", "sfx12_refused",
};
constexpr std::array<const char*, kMusicTracks> kMusicNames = {"bgm0_start", "bgm1_battle"};

const char* effect_name(SoundEffect effect) { return kEffectNames[size_t(sound_id(effect))]; }
const char* music_name(int track) { return kMusicNames[size_t(track)]; }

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

const SineTable& sine_table() {
    static const SineTable table;
    return table;
}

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

float midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// One-pole low-pass coefficient for a cutoff in Hz.
float one_pole(float hz) {
    float w = kTwoPi * hz * kStep;
    return w / (1.0f + w);
}

// Float mix bus. A loop wraps what runs past its end back to its start, so it repeats
// without a seam.
struct Mix {
    std::vector<float> s;
    bool wrap;
    explicit Mix(float seconds, bool loop = false)
        : s(static_cast<size_t>(std::lround(seconds * kRate))), wrap(loop) {}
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
    Edges(const Env& e, size_t samples)
        : n(samples),
          attack(std::min(samples, size_t(e.attack * kRate))),
          release(std::min(samples, size_t(e.release * kRate))),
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

float wave_at(Wave w, float phase, const SineTable& sine) {
    switch (w) {
        case Wave::square: return phase < 0.5f ? 1.0f : -1.0f;
        case Wave::triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::sine: break;
    }
    return sine.at(phase);
}

size_t at_sample(float seconds) { return static_cast<size_t>(std::lround(seconds * kRate)); }

void add(Mix& m, const Tone& t) {
    const SineTable& sine = sine_table();
    size_t first = at_sample(t.start), n = at_sample(t.dur);
    if (n == 0) return;
    float ratio = t.glide_to > 0 ? std::pow(t.glide_to / t.freq, 1.0f / float(n)) : 1.0f;
    float decay_step = std::exp(-t.env.decay * kStep);
    float lp = t.lowpass > 0 ? one_pole(t.lowpass) : 1.0f;
    Edges ramp(t.env, n);
    float freq = t.freq, decay = 1, phase = 0, vib = 0, y = 0;
    for (size_t i = 0; i < n; ++i) {
        float f = freq;
        if (t.vibrato > 0) {
            f *= 1.0f + t.vibrato * sine.at(vib);
            vib += 6.0f * kStep;
            if (vib >= 1) vib -= 1;
        }
        y += lp * (wave_at(t.wave, phase, sine) - y);
        m.add(first + i, t.amp * decay * ramp.at(i) * y);
        phase += f * kStep;
        if (phase >= 1) phase -= 1;
        decay *= decay_step;
        freq *= ratio;
    }
}

void add(Mix& m, const Noise& z) {
    Lcg rng(z.seed);
    size_t first = at_sample(z.start), n = at_sample(z.dur);
    if (n == 0) return;
    float to = z.lowpass_to > 0 ? z.lowpass_to : z.lowpass;
    float ratio = std::pow(to / z.lowpass, 1.0f / float(n));
    float decay_step = std::exp(-z.env.decay * kStep);
    Edges ramp(z.env, n);
    float hp = z.highpass > 0 ? one_pole(z.highpass) : 0.0f;
    float cutoff = z.lowpass, decay = 1, a = 0, b = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        float k = one_pole(cutoff);
        a += k * (rng.next() - a);  // two poles: a softer slope than one
        b += k * (a - b);
        low += hp * (b - low);
        float out = b - low;
        m.add(first + i, z.amp * decay * ramp.at(i) * out);
        decay *= decay_step;
        cutoff *= ratio;
    }
}

// A struck bell: inharmonic partials, the higher ones dying sooner.
void bell(Mix& m, float start, float dur, float freq, float amp) {
    constexpr std::array<std::array<float, 3>, 4> kPartials{
        {{1.0f, 1.0f, 4.0f}, {2.0f, 0.5f, 6.0f}, {2.76f, 0.35f, 9.0f}, {5.4f, 0.15f, 15.0f}}};
    for (const auto& [ratio, level, decay] : kPartials)
        add(m, Tone{.start = start,
                    .dur = dur,
                    .freq = freq * ratio,
                    .amp = amp * level,
                    .env = {0.002f, decay, 0.05f}});
}

// The RMS of the loudest 100 ms (of the whole clip when it is shorter).
float loudest_rms(const std::vector<float>& s) {
    const size_t window = std::min(s.size(), size_t(kRate / 10)), hop = size_t(kRate / 100);
    if (window == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += double(s[i]) * s[i];
    double best = sum;
    for (size_t start = 0; start + window < s.size(); start += hop) {
        for (size_t i = start; i < start + hop && i + window < s.size(); ++i)
            sum += double(s[i + window]) * s[i + window] - double(s[i]) * s[i];
        best = std::max(best, sum);
    }
    return float(std::sqrt(std::max(best, 0.0) / double(window)));
}

ClipRef finish(std::string name, Mix& m, float loudness, bool fade) {
    if (fade) {  // ends at zero: no click when the clip starts or stops
        size_t in = std::min(m.s.size(), size_t(kRate / 500));
        size_t out = std::min(m.s.size(), size_t(kRate / 125));
        for (size_t i = 0; i < in; ++i) m.s[i] *= float(i) / float(in);
        for (size_t i = 0; i < out; ++i) m.s[m.s.size() - 1 - i] *= float(i) / float(out);
    }
    float top = 0;
    for (float v : m.s) top = std::max(top, std::fabs(v));
    const float level = loudest_rms(m.s);
    float gain = top > 0 ? std::min(loudness / level, kPeakLimit / top) * 32767.0f : 0.0f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sample_rate = kRate;
    clip->samples.reserve(m.s.size());
    for (float v : m.s) clip->samples.push_back(static_cast<std::int16_t>(std::lrint(v * gain)));
    return clip;
}

// ------------------------------------------------------------------- effects

ClipRef click() {
    Mix m(0.03f);
    add(m, Noise{.dur = 0.012f,
                 .amp = 0.6f,
                 .lowpass = 12000,
                 .highpass = 2500,
                 .env = {0.0005f, 250, 0.004f},
                 .seed = 11});
    add(m, Tone{.dur = 0.028f, .freq = 2400, .amp = 0.5f, .env = {0.0005f, 160, 0.006f}});
    return finish(effect_name(SoundEffect::click), m, kEffectLoudness, true);
}

ClipRef count_tick() {
    Mix m(0.06f);
    add(m, Tone{.dur = 0.06f,
                .freq = midi(91),
                .glide_to = midi(93),
                .amp = 0.5f,
                .wave = Wave::square,
                .env = {0.001f, 35, 0.015f},
                .lowpass = 6000});
    add(m, Tone{.dur = 0.05f, .freq = midi(103), .amp = 0.2f, .env = {0.001f, 50, 0.01f}});
    return finish(effect_name(SoundEffect::count_tick), m, kEffectLoudness, true);
}

ClipRef confirm_chime() {
    Mix m(0.45f);
    add(m, Tone{.dur = 0.45f, .freq = midi(84), .amp = 0.5f, .env = {0.003f, 7, 0.1f}});
    add(m, Tone{.dur = 0.45f, .freq = midi(96), .amp = 0.12f, .env = {0.003f, 12, 0.1f}});
    add(m, Tone{.start = 0.07f, .dur = 0.38f, .freq = midi(91), .amp = 0.5f, .env = {0.003f, 7, 0.1f}});
    add(m, Tone{.start = 0.07f,
                .dur = 0.38f,
                .freq = midi(91),
                .amp = 0.1f,
                .wave = Wave::triangle,
                .env = {0.003f, 10, 0.1f}});
    return finish(effect_name(SoundEffect::confirm_chime), m, kEffectLoudness, true);
}

ClipRef count_start() {
    Mix m(0.33f);
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = 0.055f * float(i),
                    .dur = i == 3 ? 0.16f : 0.1f,
                    .freq = midi(notes[i]),
                    .amp = 0.5f,
                    .wave = Wave::triangle,
                    .env = {0.002f, 10, 0.04f}});
    return finish(effect_name(SoundEffect::count_start), m, kEffectLoudness, true);
}

ClipRef menu_open() {
    Mix m(0.35f);
    add(m, Noise{.dur = 0.35f,
                 .amp = 1.0f,
                 .lowpass = 400,
                 .lowpass_to = 3500,
                 .highpass = 200,
                 .env = {0.12f, 0, 0.2f},
                 .seed = 4});
    add(m, Tone{.dur = 0.35f, .freq = 260, .glide_to = 520, .amp = 0.12f, .env = {0.1f, 0, 0.2f}});
    return finish(effect_name(SoundEffect::menu_open), m, kEffectLoudness, true);
}

ClipRef enemy_hit() {
    Mix m(0.2f);
    add(m, Noise{.dur = 0.09f, .amp = 1.0f, .lowpass = 3500, .env = {0.001f, 30, 0.03f}, .seed = 5});
    add(m, Tone{.dur = 0.2f, .freq = 140, .glide_to = 48, .amp = 0.9f, .env = {0.002f, 14, 0.05f}});
    add(m, Tone{.dur = 0.08f,
                .freq = 90,
                .glide_to = 40,
                .amp = 0.2f,
                .wave = Wave::square,
                .env = {0.001f, 25, 0.03f},
                .lowpass = 800});
    return finish(effect_name(SoundEffect::enemy_hit), m, kEffectLoudness, true);
}

ClipRef hurt() {
    Mix m(0.32f);
    for (float detune : {1.0f, 0.985f})
        add(m, Tone{.dur = 0.32f,
                    .freq = 420 * detune,
                    .glide_to = 110 * detune,
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.003f, 4, 0.06f},
                    .vibrato = 0.04f,
                    .lowpass = 2500});
    return finish(effect_name(SoundEffect::hurt), m, kEffectLoudness, true);
}

ClipRef enemy_defeated() {
    Mix m(0.62f);
    const float notes[] = {79, 76, 72, 67, 60};
    for (int i = 0; i < 5; ++i)
        add(m, Tone{.start = 0.08f * float(i),
                    .dur = i == 4 ? 0.22f : 0.13f,
                    .freq = midi(notes[i]),
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.002f, 8, 0.04f},
                    .lowpass = 3000});
    add(m, Noise{.dur = 0.62f,
                 .amp = 0.8f,
                 .lowpass = 2500,
                 .lowpass_to = 250,
                 .env = {0.004f, 5, 0.15f},
                 .seed = 7});
    return finish(effect_name(SoundEffect::enemy_defeated), m, kEffectLoudness, true);
}

ClipRef level_up() {
    Mix m(1.0f);
    const float run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        Tone t{.start = 0.08f * float(i),
               .dur = 0.12f,
               .freq = midi(run[i]),
               .amp = 0.3f,
               .wave = Wave::square,
               .env = {0.002f, 6, 0.03f},
               .lowpass = 4000};
        add(m, t);
        t.wave = Wave::triangle;
        t.amp = 0.3f;
        add(m, t);
    }
    for (float note : {84.0f, 88.0f, 91.0f}) {  // the held C major chord
        add(m, Tone{.start = 0.32f,
                    .dur = 0.68f,
                    .freq = midi(note),
                    .amp = 0.25f,
                    .wave = Wave::triangle,
                    .env = {0.01f, 2.5f, 0.25f},
                    .vibrato = 0.006f});
        add(m, Tone{.start = 0.32f,
                    .dur = 0.68f,
                    .freq = midi(note),
                    .amp = 0.08f,
                    .wave = Wave::square,
                    .env = {0.01f, 3.5f, 0.25f},
                    .lowpass = 3000});
    }
    return finish(effect_name(SoundEffect::level_up), m, kEffectLoudness, true);
}

ClipRef result_done() {
    Mix m(0.9f);
    bell(m, 0.0f, 0.5f, midi(88), 0.5f);
    bell(m, 0.25f, 0.65f, midi(84), 0.55f);
    return finish(effect_name(SoundEffect::result_done), m, kEffectLoudness, true);
}

// A boss steps forward: two low drum hits under a minor brass call that rises and holds.
ClipRef boss_intro() {
    Mix m(1.3f);
    for (float at : {0.0f, 0.28f}) {
        add(m,
            Tone{
                .start = at, .dur = 0.4f, .freq = 90, .glide_to = 38, .amp = 1.0f, .env = {0.002f, 7, 0.1f}});
        add(m, Noise{.start = at,
                     .dur = 0.2f,
                     .amp = 0.5f,
                     .lowpass = 900,
                     .env = {0.001f, 18, 0.05f},
                     .seed = 13});
    }
    const float call[] = {57, 60, 63};  // A minor, up to its third and a held diminished fifth
    for (int i = 0; i < 3; ++i)
        for (float detune : {1.0f, 1.006f})
            add(m, Tone{.start = 0.5f + 0.14f * float(i),
                        .dur = i == 2 ? 0.66f : 0.16f,
                        .freq = midi(call[i]) * detune,
                        .amp = 0.3f,
                        .wave = Wave::square,
                        .env = {0.01f, i == 2 ? 1.8f : 6.0f, 0.12f},
                        .vibrato = i == 2 ? 0.01f : 0.0f,
                        .lowpass = 1800});
    return finish(effect_name(SoundEffect::boss_intro), m, kEffectLoudness, true);
}

// A boss beaten: a bright brass fanfare, three short calls and a held major chord.
ClipRef boss_fanfare() {
    Mix m(1.5f);
    const float calls[] = {67, 67, 67, 72};
    const float starts[] = {0.0f, 0.12f, 0.24f, 0.42f};
    for (int i = 0; i < 4; ++i)
        add(m, Tone{.start = starts[i],
                    .dur = i == 3 ? 0.3f : 0.1f,
                    .freq = midi(calls[i]),
                    .amp = 0.4f,
                    .wave = Wave::square,
                    .env = {0.004f, 5, 0.04f},
                    .lowpass = 3500});
    for (float note : {72.0f, 76.0f, 79.0f, 84.0f}) {
        add(m, Tone{.start = 0.72f,
                    .dur = 0.78f,
                    .freq = midi(note),
                    .amp = 0.2f,
                    .wave = Wave::square,
                    .env = {0.01f, 1.6f, 0.3f},
                    .vibrato = 0.008f,
                    .lowpass = 3000});
        add(m, Tone{.start = 0.72f,
                    .dur = 0.78f,
                    .freq = midi(note),
                    .amp = 0.2f,
                    .wave = Wave::triangle,
                    .env = {0.01f, 1.2f, 0.3f}});
    }
    bell(m, 0.72f, 0.7f, midi(96), 0.2f);
    return finish(effect_name(SoundEffect::boss_fanfare), m, kEffectLoudness, true);
}

// A control that cannot be used: a soft, low double buzz.
ClipRef refused() {
    Mix m(0.24f);
    for (float at : {0.0f, 0.12f})
        add(m, Tone{.start = at,
                    .dur = 0.09f,
                    .freq = 180,
                    .glide_to = 150,
                    .amp = 0.5f,
                    .wave = Wave::square,
                    .env = {0.003f, 12, 0.03f},
                    .lowpass = 1200});
    return finish(effect_name(SoundEffect::refused), m, kEffectLoudness, true);
}

// --------------------------------------------------------------------- music

struct Note {
    float beat, beats, pitch;  // pitch as a MIDI note number
};

// Start page: 80 bpm, four bars of C - Am - F - G, soft pad, plucked arpeggio, sung melody.
ClipRef start_music() {
    constexpr float beat = 0.75f;
    Mix m(16 * beat, true);
    const float roots[] = {48, 45, 41, 43};
    const float triads[][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    for (int bar = 0; bar < 4; ++bar) {
        float t0 = float(bar) * 4 * beat;
        for (float p : triads[bar])
            add(m, Tone{.start = t0,
                        .dur = 4 * beat + 0.5f,
                        .freq = midi(p),
                        .amp = 0.07f,
                        .env = {0.4f, 0, 0.6f}});
        for (int half = 0; half < 2; ++half)
            add(m, Tone{.start = t0 + float(half) * 2 * beat,
                        .dur = 1.4f,
                        .freq = midi(roots[bar] + (half ? 7.0f : 0.0f)),
                        .amp = 0.3f,
                        .wave = Wave::triangle,
                        .env = {0.01f, 1.5f, 0.2f}});
        for (int step = 0; step < 8; ++step) {
            const int order[] = {0, 1, 2, 1};
            add(m, Tone{.start = t0 + float(step) * beat / 2,
                        .dur = 0.35f,
                        .freq = midi(triads[bar][order[step % 4]] + 12),
                        .amp = 0.04f,
                        .wave = Wave::triangle,
                        .env = {0.003f, 6, 0.1f}});
        }
    }
    const Note melody[] = {{0, 1.5f, 76}, {1.5f, 0.5f, 74}, {2, 2, 72},       {4, 1, 69},  {5, 1, 72},
                           {6, 2, 76},    {8, 1.5f, 77},    {9.5f, 0.5f, 76}, {10, 1, 74}, {11, 1, 72},
                           {12, 2, 74},   {14, 1, 71},      {15, 1, 67}};
    for (const Note& n : melody)
        add(m, Tone{.start = n.beat * beat,
                    .dur = n.beats * beat * 0.95f,
                    .freq = midi(n.pitch),
                    .amp = 0.16f,
                    .wave = Wave::triangle,
                    .env = {0.02f, 0.8f, 0.12f},
                    .vibrato = 0.003f});
    return finish(music_name(0), m, kMusicLoudness, false);
}

// Battle page: 150 bpm, eight bars of Am - F - G - E twice, drums, driving bass, square lead.
ClipRef battle_music() {
    constexpr float beat = 0.4f;
    Mix m(32 * beat, true);
    const float roots[] = {45, 41, 43, 40};
    const float triads[][3] = {{69, 72, 76}, {65, 69, 72}, {67, 71, 74}, {68, 71, 76}};
    for (int bar = 0; bar < 8; ++bar) {
        float t0 = float(bar) * 4 * beat;
        std::uint32_t seed = 100 + std::uint32_t(bar) * 16;
        for (float k : {0.0f, 1.5f, 2.0f})
            add(m, Tone{.start = t0 + k * beat,
                        .dur = 0.14f,
                        .freq = 150,
                        .glide_to = 45,
                        .amp = 0.7f,
                        .env = {0.001f, 18, 0.03f}});
        for (float s : {1.0f, 3.0f}) {
            add(m, Noise{.start = t0 + s * beat,
                         .dur = 0.13f,
                         .amp = 0.5f,
                         .lowpass = 7000,
                         .highpass = 1200,
                         .env = {0.001f, 22, 0.03f},
                         .seed = seed++});
            add(m, Tone{.start = t0 + s * beat,
                        .dur = 0.08f,
                        .freq = 190,
                        .amp = 0.25f,
                        .wave = Wave::triangle,
                        .env = {0.001f, 30, 0.02f}});
        }
        for (int e = 0; e < 8; ++e) {
            add(m, Noise{.start = t0 + float(e) * beat / 2,
                         .dur = 0.035f,
                         .amp = e % 2 ? 0.22f : 0.12f,
                         .lowpass = 14000,
                         .highpass = 7000,
                         .env = {0.0005f, 60, 0.01f},
                         .seed = seed++});
            add(m, Tone{.start = t0 + float(e) * beat / 2,
                        .dur = 0.18f,
                        .freq = midi(roots[bar % 4] + (e % 2 ? 12.0f : 0.0f)),
                        .amp = 0.22f,
                        .wave = Wave::square,
                        .env = {0.002f, 6, 0.03f},
                        .lowpass = 900});
        }
        for (float k : {0.0f, 2.5f})
            for (float p : triads[bar % 4])
                add(m, Tone{.start = t0 + k * beat,
                            .dur = 0.3f,
                            .freq = midi(p - 12),
                            .amp = 0.045f,
                            .wave = Wave::square,
                            .env = {0.003f, 5, 0.06f},
                            .lowpass = 2000});
    }
    const Note lead[] = {
        {0, 0.5f, 69},     {0.5f, 0.5f, 72},  {1, 0.5f, 76},     {1.5f, 0.5f, 72}, {2, 1, 81},
        {3, 1, 79},        {4, 1, 77},        {5, 0.5f, 76},     {5.5f, 0.5f, 74}, {6, 2, 72},
        {8, 0.5f, 71},     {8.5f, 0.5f, 74},  {9, 0.5f, 79},     {9.5f, 0.5f, 74}, {10, 1, 83},
        {11, 1, 81},       {12, 1, 80},       {13, 1, 76},       {14, 1, 71},      {15, 1, 68},
        {16, 1, 81},       {17, 0.5f, 79},    {17.5f, 0.5f, 77}, {18, 1, 76},      {19, 1, 72},
        {20, 0.5f, 77},    {20.5f, 0.5f, 81}, {21, 1, 84},       {22, 1, 81},      {23, 1, 77},
        {24, 1, 79},       {25, 0.5f, 77},    {25.5f, 0.5f, 76}, {26, 2, 74},      {28, 0.5f, 76},
        {28.5f, 0.5f, 80}, {29, 0.5f, 83},    {29.5f, 0.5f, 80}, {30, 2, 76}};
    for (const Note& n : lead)
        add(m, Tone{.start = n.beat * beat,
                    .dur = n.beats * beat * 0.9f,
                    .freq = midi(n.pitch),
                    .amp = 0.12f,
                    .wave = Wave::square,
                    .env = {0.004f, 1.5f, 0.04f},
                    .vibrato = 0.004f,
                    .lowpass = 3500});
    return finish(music_name(1), m, kMusicLoudness, false);
}

}  // namespace

// ----------------------------------------------------------------------- by id

ClipRef synth_effect(int id) {
    switch (static_cast<SoundEffect>(id)) {
        case SoundEffect::click: return click();
        case SoundEffect::count_tick: return count_tick();
        case SoundEffect::confirm_chime: return confirm_chime();
        case SoundEffect::count_start: return count_start();
        case SoundEffect::menu_open: return menu_open();
        case SoundEffect::enemy_hit: return enemy_hit();
        case SoundEffect::hurt: return hurt();
        case SoundEffect::enemy_defeated: return enemy_defeated();
        case SoundEffect::level_up: return level_up();
        case SoundEffect::result_done: return result_done();
        case SoundEffect::boss_intro: return boss_intro();
        case SoundEffect::boss_fanfare: return boss_fanfare();
        case SoundEffect::refused: return refused();
    }
    return nullptr;
}

ClipRef synth_music(int track) {
    switch (track) {
        case 0: return start_music();
        case 1: return battle_music();
        default: return nullptr;
    }
}

namespace {

// ---------------------------------------------------------------- shared clips

// How the shared clips are made: on the calling thread, on a worker thread while the first
// frames run, or as names alone for a run that has no sound device.
enum class Making { now, background, names_only };

// The clips shared by every scene. Made on the calling thread, or, once the game asks for
// it, on a worker thread while the first frames run: then the clips are handed out at once
// and become ready one by one (effects first, they are short).
class SharedClips {
  public:
    explicit SharedClips(Making making) {
        const bool background = making == Making::background;
        sine_table();  // built before the worker may use it, so it also outlives the worker
        for (int id = 0; id < kEffectCount; ++id) effects_.push_back(make(background));
        for (auto& m : music_) m = make(background);
        for (const auto& e : effects_) effect_refs_.push_back(e);
        for (size_t t = 0; t < music_.size(); ++t) music_refs_[t] = music_[t];
        if (making == Making::names_only) {
            for (int id = 0; id < kEffectCount; ++id) effects_[size_t(id)]->name = kEffectNames[size_t(id)];
            for (int t = 0; t < kMusicTracks; ++t) music_[size_t(t)]->name = kMusicNames[size_t(t)];
            return;
        }
        if (!background) {
            for (int id = 0; id < kEffectCount; ++id) make_effect(id);
            for (int t = 0; t < kMusicTracks; ++t) make_music(t);
            return;
        }
        // One job a clip: without threads each is one slice of a frame.
        worker_ = make_task_runner([] { return TaskRunner::Clock::now(); }, false);
        const auto now = TaskRunner::Clock::now();
        for (int id = 0; id < kEffectCount; ++id) worker_->at(now, [this, id] { make_effect(id); });
        for (int t = 0; t < kMusicTracks; ++t) worker_->at(now, [this, t] { make_music(t); });
    }
    ~SharedClips() {
        if (worker_) worker_->settle();
    }
    SharedClips(const SharedClips&) = delete;
    SharedClips& operator=(const SharedClips&) = delete;

    const std::vector<ClipRef>& effects() const { return effect_refs_; }
    const std::array<ClipRef, kMusicTracks>& music() const { return music_refs_; }

  private:
    static std::shared_ptr<AudioClip> make(bool background) {
        auto clip = std::make_shared<AudioClip>();
        clip->set_ready(!background);
        return clip;
    }
    static void take(AudioClip& into, const ClipRef& made) {
        into.name = made->name;
        into.sample_rate = made->sample_rate;
        into.samples = made->samples;
        into.set_ready(true);
    }
    void make_effect(int id) { take(*effects_[size_t(id)], synth_effect(id)); }
    void make_music(int track) { take(*music_[size_t(track)], synth_music(track)); }

    std::vector<std::shared_ptr<AudioClip>> effects_;
    std::array<std::shared_ptr<AudioClip>, kMusicTracks> music_;
    std::vector<ClipRef> effect_refs_;
    std::array<ClipRef, kMusicTracks> music_refs_;
    std::unique_ptr<TaskRunner> worker_;  // last: stops first
};

const SharedClips& shared_clips(Making making = Making::now) {
    static const SharedClips clips(making);
    return clips;
}

}  // namespace

void synthesize_in_background() { shared_clips(Making::background); }

void name_clips_without_sound() { shared_clips(Making::names_only); }

const std::vector<ClipRef>& effect_clips() { return shared_clips().effects(); }

const ClipRef& music_clip(int track) {
    static const ClipRef none;
    return track >= 0 && track < kMusicTracks ? shared_clips().music()[size_t(track)] : none;
}

}  // namespace dawn::game
