/*
 * Renders notes into a Mix sample by sample and turns the filled mix into a 16-bit clip. The two
 * add functions sum a tone or a noise burst onto what the bus already holds, so notes may overlap,
 * and bell is built from tones. finish comes last, since it measures the whole mix to choose one
 * gain and changes the mix in place when it fades.
 */
#include "game/audio/synth_voices.hpp"

#include <algorithm>
#include <memory>

namespace dawn::game::synth {

const SineTable& sine_table() {
    static const SineTable table;
    return table;
}

namespace {

float wave_at(Wave w, float phase, const SineTable& sine) {
    switch (w) {
        case Wave::square: return phase < 0.5f ? 1.0f : -1.0f;
        // Starts at its lowest point: phase 0 gives -1, 0.25 gives 0, 0.5 gives 1 and 0.75 gives 0
        // again.
        case Wave::triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case Wave::sine: break;
    }
    return sine.at(phase);
}

}  // namespace

void add(Mix& m, const Tone& t) {
    const SineTable& sine = sine_table();
    size_t first = m.at_sample(t.start), n = m.at_sample(t.dur);
    if (n == 0) return;
    // A constant factor per sample: 880 to 440 Hz over 100 samples multiplies by about 0.9931 each
    // time. The return above keeps 1 / n finite.
    float ratio = t.glide_to > 0 ? std::pow(t.glide_to / t.freq, 1.0f / float(n)) : 1.0f;
    float decay_step = std::exp(-t.env.decay * m.step);
    float lp = t.lowpass > 0 ? one_pole(t.lowpass, m.step) : 1.0f;
    Edges ramp(t.env, n, m.rate);
    float freq = t.freq, decay = 1, phase = 0, vib = 0, y = 0;
    for (size_t i = 0; i < n; ++i) {
        float f = freq;
        if (t.vibrato > 0) {
            f *= 1.0f + t.vibrato * sine.at(vib);
            vib += 6.0f * m.step;
            if (vib >= 1) vib -= 1;
        }
        y += lp * (wave_at(t.wave, phase, sine) - y);
        m.add(first + i, t.amp * decay * ramp.at(i) * y);
        phase += f * m.step;
        // One subtraction is enough only while f stays below the sample rate; the sine table needs
        // a phase under 1.
        if (phase >= 1) phase -= 1;
        decay *= decay_step;
        freq *= ratio;
    }
}

void add(Mix& m, const Noise& z) {
    Lcg rng(z.seed);
    size_t first = m.at_sample(z.start), n = m.at_sample(z.dur);
    if (n == 0) return;
    float to = z.lowpass_to > 0 ? z.lowpass_to : z.lowpass;
    float ratio = std::pow(to / z.lowpass, 1.0f / float(n));
    float decay_step = std::exp(-z.env.decay * m.step);
    Edges ramp(z.env, n, m.rate);
    float hp = z.highpass > 0 ? one_pole(z.highpass, m.step) : 0.0f;
    float cutoff = z.lowpass, decay = 1, a = 0, b = 0, low = 0;
    for (size_t i = 0; i < n; ++i) {
        float k = one_pole(cutoff, m.step);
        a += k * (rng.next() - a);  // two poles: a softer slope than one
        b += k * (a - b);
        // low follows the slow part of the signal, and taking it away leaves the highs. With hp at
        // 0 it stays 0 and out is just b.
        low += hp * (b - low);
        float out = b - low;
        m.add(first + i, z.amp * decay * ramp.at(i) * out);
        decay *= decay_step;
        cutoff *= ratio;
    }
}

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

namespace {

// The RMS of the loudest 100 ms (of the whole clip when it is shorter).
float loudest_rms(const std::vector<float>& s, int rate) {
    const size_t window = std::min(s.size(), size_t(rate / 10)), hop = size_t(rate / 100);
    if (window == 0) return 0;
    double sum = 0;
    for (size_t i = 0; i < window; ++i) sum += double(s[i]) * s[i];
    double best = sum;
    for (size_t start = 0; start + window < s.size(); start += hop) {
        // Adds the square that enters the window and removes the one that leaves, so a hop at
        // 44100 Hz takes 441 steps, not a fresh sum of 4410.
        for (size_t i = start; i < start + hop && i + window < s.size(); ++i)
            sum += double(s[i + window]) * s[i + window] - double(s[i]) * s[i];
        best = std::max(best, sum);
    }
    return float(std::sqrt(std::max(best, 0.0) / double(window)));
}

}  // namespace

ClipRef finish(std::string name, Mix& m, float loudness, bool fade) {
    if (fade) {  // ends at zero: no click when the clip starts or stops
        size_t in = std::min(m.s.size(), size_t(m.rate / 500));
        size_t out = std::min(m.s.size(), size_t(m.rate / 125));
        for (size_t i = 0; i < in; ++i) m.s[i] *= float(i) / float(in);
        for (size_t i = 0; i < out; ++i) m.s[m.s.size() - 1 - i] *= float(i) / float(out);
    }
    float top = 0;
    for (float v : m.s) top = std::max(top, std::fabs(v));
    const float level = loudest_rms(m.s, m.rate);
    // The smaller gain wins: with loudness 0.22, a level of 0.11 asks for 2, but a top of 0.5
    // allows 0.9 / 0.5 = 1.8, so the peak lands near 29490 and fits 16 bits. A silent or empty mix
    // gets 0, which avoids dividing by zero.
    float gain = top > 0 ? std::min(loudness / level, kPeakLimit / top) * 32767.0f : 0.0f;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sample_rate = m.rate;
    clip->samples.reserve(m.s.size());
    for (float v : m.s) clip->samples.push_back(static_cast<std::int16_t>(std::lrint(v * gain)));
    return clip;
}
}  // namespace dawn::game::synth
