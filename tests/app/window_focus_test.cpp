// A window that loses its focus stops game time and resumes it at the game's own time scale.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace dawn::app {
namespace {

TEST(WindowFocus, LossPausesGameTimeAndGainResumesTheGamesOwnScale) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    Engine engine;
    engine.log().set_stderr(false);
    engine.time().time_scale = 0.5f;  // the game's own slow motion

    frontend->focus(engine, false);
    double before = engine.time().game_time;
    for (int i = 0; i < 30; ++i) engine.frame(0.1f);
    EXPECT_EQ(engine.time().game_time, before) << "paused while the window is away";
    EXPECT_EQ(engine.time().time_scale, 0.5f) << "the game's scale is left alone";
    EXPECT_GT(engine.time().real_time, 2.9);

    frontend->focus(engine, true);
    engine.frame(0.1f);
    EXPECT_FLOAT_EQ(float(engine.time().game_time - before), 0.05f);
}

}  // namespace
}  // namespace dawn::app
