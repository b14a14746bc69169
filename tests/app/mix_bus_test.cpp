// The mixer's sum: many effects at once stay inside full scale, clips of another rate keep
// their length and pitch, and one clip alone passes as it is.
#include "app/mix_bus.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "game/audio/sound_synth.hpp"

namespace dawn::app {
namespace {

// The bus as the device hears it, in the device's blocks, without the look-ahead's delay:
// the first sample heard is the first of what was started.
struct Heard {
    MixBus bus;
    bool primed = false;
    std::vector<std::int16_t> next(size_t n) {
        constexpr size_t kBlock = 1024;
        const size_t skip = primed ? 0 : MixBus::kDelay;
        primed = true;
        std::vector<std::int16_t> out(n + skip);
        for (size_t at = 0; at < out.size(); at += kBlock)
            bus.mix(out.data() + at, std::min(kBlock, out.size() - at), false);
        out.erase(out.begin(), out.begin() + long(skip));
        return out;
    }
};

int peak(const std::vector<std::int16_t>& s, size_t from = 0, size_t to = SIZE_MAX) {
    int p = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::abs(int(s[i])));
    return p;
}

TEST(MixBus, EveryEffectAtOnceAtFullVolumeStaysUnderTheCeiling) {
    // Each effect twice: the worst case of a busy battle, thirty-odd sounds in one frame.
    const auto& effects = game::effect_clips();
    ASSERT_GE(effects.size(), 20u);
    Heard heard;
    MixBus& bus = heard.bus;
    int started = 0;
    for (int copy = 0; copy < 2; ++copy)
        for (const ClipRef& clip : effects)
            if (bus.play(clip, 1.0f, false) >= 0) ++started;
    EXPECT_EQ(started, std::min<int>(MixBus::kChannels, 2 * int(effects.size())));
    const std::vector<std::int16_t> out = heard.next(MixBus::kRate * 2);
    const int ceiling = int(std::lround(MixBus::kCeiling * 32767));
    EXPECT_LE(peak(out), ceiling) << "no sample past the ceiling: nothing clips";
    EXPECT_GT(peak(out), ceiling * 9 / 10) << "the limiter holds the sum at the ceiling, not far under it";
    // What runs into the ceiling is turned down, not cut flat: no run of samples sits on it.
    int run_on_ceiling = 0, longest = 0;
    for (std::int16_t v : out) {
        run_on_ceiling = std::abs(int(v)) >= ceiling - 1 ? run_on_ceiling + 1 : 0;
        longest = std::max(longest, run_on_ceiling);
    }
    EXPECT_LE(longest, 2);
}

TEST(MixBus, OneClipAtFullVolumeIsItsOwnSamplesAndTheGainComesBackAfterAPeak) {
    auto clip = [](std::int16_t level, int samples) {
        auto c = std::make_shared<AudioClip>();
        c->samples.assign(size_t(samples), level);
        return c;
    };
    Heard heard;
    MixBus& bus = heard.bus;
    for (int i = 0; i < 8; ++i) bus.play(clip(20000, 441), 1.0f, false);  // 10 ms, far over
    bus.play(clip(20000, MixBus::kRate), 1.0f, false);
    std::vector<std::int16_t> s = heard.next(MixBus::kRate);
    EXPECT_LE(peak(s, 0, 441), int(MixBus::kCeiling * 32767) + 1);
    EXPECT_LT(s[441], 20000) << "just after the peak the gain is still down";
    EXPECT_EQ(peak(s, MixBus::kRate / 2), 20000) << "half a second later the clip is itself again";
}

TEST(MixBus, AClipOfHalfTheRateLastsTwiceItsSamplesOnTheLineBetweenThem) {
    auto ramp = std::make_shared<AudioClip>();
    ramp->sample_rate = MixBus::kRate / 2;
    for (int i = 0; i < 100; ++i) ramp->samples.push_back(std::int16_t(i * 100));
    Heard heard;
    MixBus& bus = heard.bus;
    const int voice = bus.play(ramp, 1.0f, false);
    std::vector<std::int16_t> out = heard.next(199);
    EXPECT_EQ(out[10], 500);
    EXPECT_EQ(out[11], 550) << "halfway between two samples";
    EXPECT_EQ(out[198], 9900);
    out = heard.next(4);
    EXPECT_FALSE(bus.playing(voice)) << "ended after 200 output samples";
    EXPECT_EQ(out[1], 0);
}

}  // namespace
}  // namespace dawn::app
