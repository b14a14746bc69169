// Values no player produces (huge, infinite, not a number) and sessions longer than any test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/audio.hpp"
#include "engine/widgets.hpp"

namespace dawn {
namespace {

// A vector longer than 1 is scaled down and keeps its direction: {3, 4} has length 5 and becomes
// {0.6, 0.8}. Squaring 3e38 overflows a float, so a plain length would be infinite and the result
// zero. A NaN axis counts as 0 while the other still works: {nan, 2} gives {0, 1}, and {nan, 0} is
// the same as no hold.
TEST(Joystick, HoldGivesAVectorOfLengthAtMostOneForAnyInput) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vec2 in, out;
        bool held;
    };
    for (const Case& c :
         {Case{{0.3f, -0.4f}, {0.3f, -0.4f}, true}, Case{{3, 4}, {0.6f, 0.8f}, true},
          Case{{1e19f, 0}, {1, 0}, true}, Case{{-1e19f, 1e19f}, {-0.70710677f, 0.70710677f}, true},
          Case{{3e38f, 3e38f}, {0.70710677f, 0.70710677f}, true}, Case{{inf, 0}, {1, 0}, true},
          Case{{-inf, 0}, {-1, 0}, true}, Case{{nan, 0}, {0, 0}, false}, Case{{nan, 2}, {0, 1}, true},
          Case{{0, 0}, {0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << c.in.x << ", " << c.in.y);
        Joystick stick;
        stick.hold(c.in);
        EXPECT_FLOAT_EQ(stick.horizontal(), c.out.x);
        EXPECT_FLOAT_EQ(stick.vertical(), c.out.y);
        EXPECT_EQ(stick.held(), c.held);
    }
}

TEST(SilentAudio, TheRecordStaysBoundedAndVoicesStayTrue) {
    auto clip = [](const char* name) {
        auto c = std::make_shared<AudioClip>();
        c->name = name;
        return ClipRef(c);
    };
    SilentAudioOutput out;
    // The loop is the oldest play, so its entry is the first to go when the record is trimmed;
    // whether it still sounds must not depend on that entry.
    int music = out.play(clip("music"), 0.5f, true);
    int last = -1;
    for (int i = 0; i < 20000; ++i) last = out.play(clip("hit"), 0.4f, false);
    int final_shot = out.play(clip("final"), 0.2f, false);
    EXPECT_EQ(out.total_plays, 20002);
    EXPECT_GE(out.plays.size(), SilentAudioOutput::kKeptPlays);
    // The record may grow to twice the kept number before it is cut, while total_plays still
    // counts 1 + 20000 + 1 plays.
    EXPECT_LE(out.plays.size(), 2 * SilentAudioOutput::kKeptPlays);
    EXPECT_EQ(out.plays.back().clip, "final");
    EXPECT_TRUE(out.playing(music)) << "a loop sounds until stopped, however long ago it started";
    EXPECT_FALSE(out.playing(last));
    // The voice number must still lead to its own entry after older ones were dropped.
    out.set_volume(final_shot, 0.9f);
    EXPECT_FLOAT_EQ(out.plays.back().volume, 0.9f);
    out.stop(music);
    EXPECT_FALSE(out.playing(music));
}

}  // namespace
}  // namespace dawn
