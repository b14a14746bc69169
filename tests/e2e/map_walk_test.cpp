// A run of the real binary on the world map: walked with the joystick into the first zone
// until a random battle starts, the battle won and its result confirmed, a map enemy touched,
// the run settled early, the reward saved. The script's times hold for seed 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

std::string walk_script(const TempDir& dir) {
    std::string s =
        "3 call scenemanager goScene 2\n"
        "3.2 joystick 1 0\n"  // right along the path into the level-1 zone
        "6.7 joystick 0 0.4\n7.2 joystick 0 -0.4\n7.7 joystick 0 0.4\n8.2 joystick 0 -0.4\n"
        "8.7 joystick 0 0.4\n"
        "9.1 joystick 0 0\n";
    s += "7 texts " + dir.file("zone.txt") + "\n";  // the zone's banner, up for a few seconds on entry
    s += "11.1 texts " + dir.file("battle.txt") + "\n";
    for (int i = 0; i <= 20; ++i) s += std::to_string(10.1 + i * 0.5) + " click okbutton\n";
    s += "20.5 texts " + dir.file("map.txt") + "\n";
    // On to the map enemy of the first region's middle lane.
    s += "21 call world_map_warp warp hint_enemy\n"
         "21.1 joystick -1 0\n"
         "22.4 joystick 0 0\n"
         "22.8 texts " +
         dir.file("enemy.txt") + "\n";
    for (int i = 0; i <= 34; ++i) s += std::to_string(23 + i * 0.5) + " click okbutton\n";
    s += "41 click 提早結算button\n"
         "41.3 click endgame_settle\n"
         "46 click getreward_button\n"
         "47 texts " +
         dir.file("end.txt") + "\n";
    return s;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(MapWalk, AWalkedRunMeetsAZoneBattleAMapEnemyAndSavesItsReward) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"giftpoint\":500,\"language\":1,\"languagechosen\":1}");
    write_file(dir.file("s.txt"), walk_script(dir));
    auto r = run_dawnrpg({"--headless", "--developer", "--seed", "1", "--data-dir", dir.path, "--run-for",
                          "48", "--script", dir.file("s.txt"), "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;

    std::string zone = read_file(dir.file("zone.txt"));
    EXPECT_TRUE(has(zone, "meet_enemy_GO_lv\tLV 1")) << zone;
    std::string battle = read_file(dir.file("battle.txt"));
    EXPECT_TRUE(has(battle, "enemies_LV1[")) << "a random battle of the zone's level\n" << battle;
    EXPECT_TRUE(has(battle, "damage on the")) << "the battle runs\n" << battle;

    std::string map = read_file(dir.file("map.txt"));
    EXPECT_FALSE(has(map, "enemies_LV")) << "back on the map after the result's confirmation\n" << map;
    EXPECT_FALSE(has(map, "okbutton")) << map;

    std::string enemy = read_file(dir.file("enemy.txt"));
    EXPECT_TRUE(has(enemy, "enemies_LV10[")) << "the map enemy's own level\n" << enemy;
    std::string log = read_file(dir.file("log.txt"));
    size_t touched = log.find("touchedddd");
    EXPECT_NE(touched, std::string::npos) << log;
    EXPECT_EQ(log.find("touchedddd", touched + 1), std::string::npos) << "touched once";
    EXPECT_FALSE(has(log, "ERROR ")) << log;

    EXPECT_TRUE(has(read_file(dir.file("end.txt")), "start_title")) << "the start scene after the result";
    auto save = nlohmann::json::parse(read_file(dir.file("Dawnrpg.json")), nullptr, false);
    ASSERT_TRUE(save.is_object());
    EXPECT_GT(save.value("giftpoint", 0), 500) << "the run's reward is saved";
}

// Fault: a player who came out of a teleport still holding the stick walked on past the pad,
// and turning back along the road stepped on it again and was sent back where it came from.
TEST(MapWalk, APlayerWhoKeepsWalkingOffATeleportIsNotSentBack) {
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"), "{\"language\":1,\"languagechosen\":1}");
    const std::string script =
        "3 call scenemanager goScene 2\n"
        "4 call world_map_warp warp hint_teleport\n"  // on the road before the pad
        "4.1 joystick 1 0\n"                          // onto the pad, out on its twin, still pushing right
        "6.6 joystick -1 0\n"                         // then the natural way: left along the road
        "8.6 joystick 0 0\n"
        "8.8 texts " +
        dir.file("after.txt") + "\n9 quit\n";
    write_file(dir.file("s.txt"), script);
    auto r = run_dawnrpg({"--headless", "--developer", "--seed", "1", "--data-dir", dir.path, "--script",
                          dir.file("s.txt"), "--log", dir.file("log.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::string after = read_file(dir.file("after.txt"));
    EXPECT_TRUE(has(after, "hint_enemy_tips_text")) << "along the second lane, by its map enemy\n" << after;
    EXPECT_FALSE(has(after, "hint_teleport_tips_text")) << "sent back to the first lane\n" << after;
}

}  // namespace
