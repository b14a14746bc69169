// Clips still in the making: a loop waits for its clip, a one-shot of it is dropped, and no
// output is handed a clip that is not ready.
#include <gtest/gtest.h>

#include <memory>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn {
namespace {

TEST(AudioSource, ALoopWaitsForItsClipAndAnEarlyOneShotIsDropped) {
    Engine engine;
    auto clip = std::make_shared<AudioClip>();
    clip->set_ready(false);
    AudioSource* source = nullptr;
    engine.register_scene(0, "s", [&](Engine& e) {
        source = &e.create("music").add<AudioSource>();
        source->clip = clip;
        source->loop = true;
        source->play_on_awake = true;
    });
    engine.load_scene_now(0);
    auto& out = dynamic_cast<SilentAudioOutput&>(engine.audio());
    for (int i = 0; i < 3; ++i) engine.frame(1.0f / 60);
    source->play_one_shot(clip);
    EXPECT_TRUE(out.plays.empty()) << "nothing reaches the output before the clip is ready";
    EXPECT_TRUE(source->is_playing()) << "the loop is on its way";

    clip->name = "made";
    clip->samples.assign(100, 0);
    clip->set_ready(true);
    engine.frame(1.0f / 60);
    ASSERT_EQ(out.plays.size(), 1u) << "the loop starts, the early one-shot stays dropped";
    EXPECT_EQ(out.plays[0].clip, "made");
    EXPECT_TRUE(out.plays[0].loop);
    engine.frame(1.0f / 60);
    EXPECT_EQ(out.plays.size(), 1u) << "and only once";
    source->play_one_shot(clip);
    EXPECT_EQ(out.plays.size(), 2u);

    // Stopped while waiting: it does not start later.
    auto late = std::make_shared<AudioClip>();
    late->set_ready(false);
    source->clip = late;
    source->play();
    source->stop();
    late->set_ready(true);
    engine.frame(1.0f / 60);
    EXPECT_EQ(out.plays.size(), 2u);
}

}  // namespace
}  // namespace dawn
