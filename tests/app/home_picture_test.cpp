// The home menu's living picture moves in a few slow steps a second, and a page opened over
// it is a still screen again: neither is a redraw every frame.
#include <gtest/gtest.h>

#include <memory>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "game/game.hpp"
#include "game/scenes/scenes.hpp"
#include "support/run_binary.hpp"

namespace dawn::app {
namespace {

TEST(HomePicture, MovesInSlowStepsAndStandsStillUnderAPage) {
    std::string error;
    auto frontend = Frontend::create({.headless = true}, error);
    ASSERT_TRUE(frontend) << error;
    dawn::test::TempDir dir;
    dawn::test::write_file(dir.file("Dawnrpg.json"), "{\"language\":1,\"languagechosen\":1}");
    Services services;
    services.data_dir = dir.path;
    services.assets_dir = DAWNRPG_ASSETS_DIR;
    Engine engine(std::move(services));
    engine.log().set_stderr(false);
    game::install(engine);
    engine.load_scene_now(game::kStartScene);
    auto drawn_over = [&](float seconds) {
        // Only the growth of the counter is returned, so redraws from earlier calls are left out.
        // The frame count is truncated: 0.5 s runs 30 frames, 4 s runs 240.
        long long before = frontend->drawn_frames();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine.frame(1.0f / 60);
            frontend->show(engine);
        }
        return frontend->drawn_frames() - before;
    };
    // The result is dropped on purpose: redraws caused by the scene just loaded would otherwise
    // count towards the picture's own steps.
    drawn_over(0.5f);
    const long long home = drawn_over(4);
    EXPECT_GT(home, 4) << "the picture moves";
    RecordProperty("home_redraws_in_4s", static_cast<int>(home));
    // 48 redraws at most over 240 shown frames; the check above needs at least 5, so a picture
    // that stopped after its first few steps fails too.
    EXPECT_LE(home, 4 * 12) << "at most a dozen steps a second, never every frame";

    GameObject* skills = engine.find_object("skill_panel");
    ASSERT_TRUE(skills);
    skills->set_active(true);
    // Opening the page changes the screen and may redraw it, so half a second passes uncounted
    // before the 180 frames that must add none.
    drawn_over(0.5f);
    EXPECT_EQ(drawn_over(3), 0) << "a page over the picture is a still screen";
    skills->set_active(false);
    EXPECT_GT(drawn_over(2), 0) << "closed, the picture moves again";
}

}  // namespace
}  // namespace dawn::app
