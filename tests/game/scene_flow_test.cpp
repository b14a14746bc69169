/*
 * Starts the engine on the logo scene in a temporary directory and steps it by hand to check when
 * scenes change and what outlives a change. A switch requested through goScene shows after the
 * next frame. The save record stays the same object across switches, while the scene manager is
 * replaced.
 */
#include <gtest/gtest.h>

#include "game/flow/scenemanager.hpp"
#include "game/game.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_engine.hpp"
#include "support/run_binary.hpp"

using namespace dawn;
using namespace dawn::game;

namespace {

struct Launch {
    // Declared before the engine, so it is destroyed after the engine that was given its path.
    test::TempDir dir;
    std::unique_ptr<Engine> engine;
    Launch() {
        engine = test::game_engine(dir.path);
        engine->load_scene_now(kLogoScene);
    }
    // Real seconds until the start scene is showing.
    float real_until_start(float dt) {
        float t = 0;
        // The ten-second cap ends the loop if the scene never changes, and the time check then
        // fails.
        while (engine->scene_index() != kStartScene && t < 10) {
            engine->frame(dt);
            t += dt;
        }
        return t;
    }
};

TEST(SceneFlow, LogoHandsOverAfterTwoAndAHalfSecondsOfGameTime) {
    struct Case {
        float scale, dt, real;
    };
    // At scale 2 a 0.025 frame advances 0.05, so 50 frames plus the switching one take 1.275 real
    // seconds.
    for (Case c : {Case{1, 0.1f, 2.6f}, Case{1, 0.025f, 2.525f}, Case{2, 0.025f, 1.275f}}) {
        SCOPED_TRACE(c.scale);
        Launch l;
        l.engine->set_time_scale(c.scale);
        // The wait starts with the first frame; the switch takes the frame after the wait.
        EXPECT_NEAR(l.real_until_start(c.dt), c.real, 1e-4);
        EXPECT_NE(l.engine->find<player_savedata>(), nullptr);
    }
}

TEST(SceneFlow, OnlyTheLogoSceneManagerChangesSceneByItself) {
    Launch l;
    l.engine->load_scene_now(kStartScene);
    for (int i = 0; i < 400; ++i) l.engine->frame(0.025f);
    EXPECT_EQ(l.engine->scene_index(), kStartScene);
}

TEST(SceneFlow, BattleAndBackKeepTheRecordAndReplaceEverythingElse) {
    Launch l;
    l.engine->load_scene_now(kStartScene);
    auto* kept = l.engine->find<player_savedata>();
    kept->giftpoint = 321;
    l.engine->find<scenemanager>()->goScene(kBattleScene);
    l.engine->frame(0.02f);
    EXPECT_EQ(l.engine->scene_index(), kBattleScene);
    EXPECT_EQ(l.engine->find<player_savedata>(), kept);
    // A raw pointer would dangle after the switch; this reference tests false instead.
    ObjRef<scenemanager> battle_manager(l.engine->find<scenemanager>());
    battle_manager->goScene(kStartScene);
    l.engine->frame(0.02f);
    EXPECT_FALSE(battle_manager);
    EXPECT_EQ(l.engine->find<player_savedata>(), kept);
    EXPECT_EQ(kept->giftpoint, 321);
}

}  // namespace
