#include "app/mix_bus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dawn::app {

namespace {
constexpr int kFractionBits = 32;
constexpr std::uint64_t kOne = std::uint64_t(1) << kFractionBits;
constexpr float kFullScale = 32767.0f;
constexpr float kSnap = 1e-3f;
}  // namespace

int MixBus::play(const dawn::ClipRef& clip, float volume, bool loop) {
    if (!clip || !clip->ready() || clip->samples.empty() || clip->sample_rate <= 0) return -1;
    for (Channel& c : channels_) {
        if (c.clip) continue;
        const std::uint64_t step = (std::uint64_t(clip->sample_rate) << kFractionBits) / kRate;
        c = {clip, 0, step, std::clamp(volume, 0.0f, 1.0f), loop, next_voice_};
        const int voice = next_voice_;
        next_voice_ = next_voice_ == std::numeric_limits<int>::max() ? 0 : next_voice_ + 1;
        return voice;
    }
    return -1;  // every channel busy: the sound is dropped
}

void MixBus::set_volume(int voice, float volume) {
    if (Channel* c = channel_of(voice)) c->volume = std::clamp(volume, 0.0f, 1.0f);
}

void MixBus::stop(int voice) {
    if (Channel* c = channel_of(voice)) *c = {};
}

bool MixBus::playing(int voice) const { return channel_of(voice) != nullptr; }

const MixBus::Channel* MixBus::channel_of(int voice) const {
    if (voice < 0) return nullptr;
    for (const Channel& c : channels_)
        if (c.clip && c.voice == voice) return &c;
    return nullptr;
}

void MixBus::mix(std::int16_t* out, std::size_t n, bool paused) {
    sum_.assign(n, 0.0f);
    if (!paused)
        for (Channel& c : channels_)
            if (c.clip) add(c);
    if (paused) {
        std::fill(out, out + n, std::int16_t(0));
        return;
    }
    for (std::size_t i = 0; i < n; ++i) out[i] = std::int16_t(std::lrint(limit(sum_[i])));
}

// The gain for a sum is the mean, over the window that starts at it, of the least gain each
// of those windows' sums allows: every term is at most what this sum allows, so no sample
// passes the ceiling, and the gain slides into a peak over the window, level across the
// peak's top, instead of flattening it. It comes back smoothly after, so several loud effects
// together duck instead of crackling.
float MixBus::limit(float sum) {
    constexpr float kCeilingLevel = kCeiling * kFullScale;
    static const float release = 1.0f - std::exp(-1.0f / (kReleaseSeconds * kRate));
    const size_t at = size_t(head_);
    late_[at] = sum;
    const float level = std::fabs(sum);
    needs_[at] = level > kCeilingLevel ? kCeilingLevel / level : 1.0f;
    since_low_ = needs_[at] < 1 ? 0 : std::min(since_low_ + 1, 2 * kWindow);
    const float low = since_low_ < kWindow ? *std::min_element(needs_.begin(), needs_.end()) : 1.0f;
    lows_sum_ += low - lows_[at];
    lows_[at] = low;
    if (since_low_ >= 2 * kWindow) lows_sum_ = kWindow;  // a quiet stretch: no rounding piles up
    head_ = (head_ + 1) % kWindow;
    const float oldest = late_[size_t(head_)];  // kDelay sums back
    const float allowed = std::min(lows_sum_ / kWindow, 1.0f);
    gain_ = std::min(allowed, gain_ + (1.0f - gain_) * release);
    if (1.0f - gain_ < kSnap && allowed >= 1) gain_ = 1;  // the last thousandth: a clip alone is itself
    return std::clamp(oldest * gain_, -kCeilingLevel, kCeilingLevel);
}

// A one-shot that ends frees its channel, a loop starts over. Between two samples of a clip of
// another rate the value is drawn on the straight line between them.
void MixBus::add(Channel& c) {
    const std::vector<std::int16_t>& s = c.clip->samples;
    const std::uint64_t end = std::uint64_t(s.size()) << kFractionBits;
    for (float& into : sum_) {
        if (c.at >= end) {
            if (!c.loop) {
                c = {};
                return;
            }
            c.at -= end;
        }
        const std::size_t i = std::size_t(c.at >> kFractionBits);
        const float frac = float(c.at & (kOne - 1)) / float(kOne);
        float v = s[i];
        if (frac > 0) {
            const float next = i + 1 < s.size() ? float(s[i + 1]) : c.loop ? float(s[0]) : 0.0f;
            v += (next - v) * frac;
        }
        into += v * c.volume;
        c.at += c.step;
    }
}

}  // namespace dawn::app
