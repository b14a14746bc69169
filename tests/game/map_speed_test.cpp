// The map's speed control and the battle's speed marks on the built battle scene: both follow
// the one time scale, and the map's control rests while a battle holds it.
#include "game/map/map_speed.hpp"

#include <gtest/gtest.h>

#include "engine/widgets.hpp"
#include "game/battle/game_manager.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"

using namespace dawn;

namespace {

TEST(MapSpeed, StepsRoundTheBattlesSpeedsAndBringsAnyOtherScaleBackToOne) {
    const struct {
        float scale;
        int next;
    } cases[] = {{1, 2}, {2, 4}, {4, 1}, {3, 1}, {0.5f, 1}};
    for (const auto& c : cases) EXPECT_EQ(game::map_speed::next_speed(c.scale), c.next) << c.scale;
}

const Label& caption(Engine& engine, const std::string& button) {
    return *engine.find_object(button + "_text")->get<Label>();
}

TEST(MapSpeed, TheMapsControlAndTheBattlesMarksFollowTheOneTimeScale) {
    test::TempDir dir;
    const auto game = test::installed_game(dir);
    Engine& engine = *game;
    engine.load_scene_now(game::kStartScene);
    engine.find<game::player_savedata>()->language = 1;
    engine.load_scene_now(game::kBattleScene);
    engine.frame(0.02f);
    auto* control = engine.find<game::map_speed>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(caption(engine, "map_speed").text(), "Speed 1x");

    control->cycle();
    engine.frame(0.02f);
    EXPECT_EQ(engine.time_scale(), 2);
    EXPECT_EQ(engine.find<game::game_manager>()->defaultTimeScale, 2) << "as the battle's 2x button sets it";
    EXPECT_EQ(caption(engine, "map_speed").text(), "Speed 2x");

    // A battle begun at the map's 2x shows 2x as the speed in force, and holds the control.
    auto* gm = engine.find<game::game_manager>();
    gm->changeEnemylvl(1);
    gm->StartBattle(false);
    for (int i = 0; i < 5; ++i) engine.frame(0.02f);
    ASSERT_TRUE(gm->battle_locked());
    EXPECT_FALSE(engine.find_object("map_speed")->get<Button>()->interactable);
    EXPECT_NE(caption(engine, "timescale_2x").color, caption(engine, "timescale_1x").color);
    EXPECT_EQ(caption(engine, "timescale_1x").color, caption(engine, "timescale_4x").color);
    control->cycle();
    EXPECT_EQ(engine.time_scale(), 2) << "the battle's buttons own the speed during a fight";
}

}  // namespace
