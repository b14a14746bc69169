// The mixer paused while the window is away: what it sends the device is heard, so SDL's disk
// audio driver stands in for the sound card and the test reads what was mixed.
#include "app/mixer_audio.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

// The mixed output so far, as 16-bit samples.
std::vector<std::int16_t> mixed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / 2);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// The loudest sample from `from` on.
int loudest(const std::vector<std::int16_t>& s, size_t from) {
    int peak = 0;
    for (size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

void wait_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Waits (at most 5 s) until the mixed output holds at least `count` samples; returns them.
std::vector<std::int16_t> mixed_until(const std::string& path, size_t count) {
    std::vector<std::int16_t> s = mixed(path);
    for (int i = 0; i < 500 && s.size() < count; ++i) {
        wait_ms(10);
        s = mixed(path);
    }
    return s;
}

// What the device may have mixed before a change reached it: a buffer in flight.
constexpr size_t kInFlight = 2048;
constexpr size_t kQuarterSecond = 11025;

// The disk driver for this test only: later tests of the same process find no device.
struct DiskAudio {
    dawn::test::TempDir dir;
    std::string file = dir.file("mixed.raw");
    DiskAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    }
    ~DiskAudio() {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
};

TEST(MixerAudio, ClipsStartedWhilePausedStaySilentUntilTheMixerResumes) {
    DiskAudio disk;
    std::unique_ptr<AudioOutput> out = open_mixer_audio();
    ASSERT_TRUE(out) << SDL_GetError();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "square";
    clip->sample_rate = 22050;
    for (int i = 0; i < clip->sample_rate; ++i) clip->samples.push_back(i / 50 % 2 ? 12000 : -12000);

    out->set_paused(true);
    int shot = out->play(clip, 1.0f, false);  // a one-shot, and music of a scene loaded meanwhile
    int music = out->play(clip, 1.0f, true);
    ASSERT_GE(shot, 0);
    ASSERT_GE(music, 0);
    std::vector<std::int16_t> paused = mixed_until(disk.file, kQuarterSecond);
    ASSERT_GE(paused.size(), kQuarterSecond) << "the device has been mixing";
    EXPECT_EQ(loudest(paused, 0), 0) << "nothing started while paused is heard";
    EXPECT_TRUE(out->playing(shot)) << "a paused one-shot keeps its place";

    out->set_paused(false);
    std::vector<std::int16_t> resumed = mixed_until(disk.file, paused.size() + kQuarterSecond);
    EXPECT_GT(loudest(resumed, paused.size()), 5000) << "both sound once resumed";

    out->set_paused(true);
    const size_t at_pause = mixed(disk.file).size() + kInFlight;
    std::vector<std::int16_t> later = mixed_until(disk.file, at_pause + kQuarterSecond);
    EXPECT_GE(later.size(), at_pause + kQuarterSecond);
    EXPECT_EQ(loudest(later, at_pause), 0) << "the music playing when paused falls silent";
    EXPECT_TRUE(out->playing(music));
}

TEST(MixerAudio, AOneShotEndsALoopPlaysUntilStoppedAndVolumesScaleTheMix) {
    DiskAudio disk;
    std::unique_ptr<AudioOutput> out = open_mixer_audio();
    ASSERT_TRUE(out) << SDL_GetError();
    auto clip = [](const char* name, int samples, std::int16_t level) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        c->samples.assign(size_t(samples), level);
        return c;
    };
    auto shot = clip("shot", 441, 20000);  // 10 ms
    auto tone = clip("tone", 4410, 8000);  // 100 ms, looped
    const int one_shot = out->play(shot, 1.0f, false);
    ASSERT_GE(one_shot, 0);
    std::vector<std::int16_t> s = mixed_until(disk.file, 8820);
    EXPECT_EQ(loudest(s, 0), 20000) << "a full-volume one-shot plays its samples as they are";
    EXPECT_FALSE(out->playing(one_shot)) << "a one-shot ends with its samples";
    const size_t before_loop = s.size();
    const int loop = out->play(tone, 0.5f, true);
    s = mixed_until(disk.file, before_loop + 3 * 4410);
    const size_t late = s.size() - 2205;  // past the tone's own length, well into its repeats
    EXPECT_EQ(loudest(s, late), 4000) << "half volume, and the loop still sounds";
    EXPECT_TRUE(out->playing(loop));
    out->play(shot, 1.0f, false);
    s = mixed_until(disk.file, s.size() + 4410);
    EXPECT_EQ(loudest(s, 0), 24000) << "voices add up";
    out->stop(loop);
    EXPECT_FALSE(out->playing(loop));
    const size_t stopped = mixed(disk.file).size() + kInFlight;  // what was mixed before the stop
    s = mixed_until(disk.file, stopped + 4410);
    EXPECT_EQ(loudest(s, stopped), 0) << "a stopped loop falls silent";
}

TEST(MixerAudio, TheWindowsFocusPausesTheEnginesOutputAndOneOpenedWhileAway) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    Engine engine;
    engine.log().set_stderr(false);
    auto& silent = dynamic_cast<SilentAudioOutput&>(engine.audio());
    frontend->focus(engine, false);
    EXPECT_TRUE(silent.paused);
    auto opened = frontend->open_audio(true);
    EXPECT_TRUE(dynamic_cast<SilentAudioOutput&>(*opened).paused) << "opened while the window is away";
    frontend->focus(engine, true);
    EXPECT_FALSE(silent.paused);
    EXPECT_FALSE(dynamic_cast<SilentAudioOutput&>(*frontend->open_audio(true)).paused);
}

}  // namespace
}  // namespace dawn::app
