// The map's speed control on the real binary: the speed a battle's 4x button leaves in force
// shows on the map and walks the hero four times as far, a tap steps it round to 1x, and the
// keyboard's Tab reaches it. The times hold for seed 1.
#include <gtest/gtest.h>

#include <sstream>

#include "support/run_binary.hpp"
#include "support/screen_boxes.hpp"

using namespace dawn::test;

namespace {

const char* const kLanguageNames[] = {"TraditionalChinese", "English", "Japanese"};
const char* const kFour[] = {"速度 4x", "Speed 4x", "速度 4x"};
const char* const kOne[] = {"速度 1x", "Speed 1x", "速度 1x"};

// The screen's x of a world object: the camera follows the hero, so the world slides left by
// as much as the hero walked right.
float screen_x(const std::string& boxes_file, const std::string& name) {
    for (const ScreenBox& b : read_boxes(boxes_file))
        if (b.name == name) return b.x;
    ADD_FAILURE() << "no " << name << " in " << boxes_file;
    return 0;
}

class MapSpeed : public testing::TestWithParam<int> {};

TEST_P(MapSpeed, ABattlesFourTimesCarriesOntoTheMapUntilATapSetsOneTimes) {
    const int language = GetParam();
    TempDir dir;
    std::vector<std::string> lines = {"3 call scenemanager goScene 2",
                                      "3.3 call game_manager changeEnemylvl 1",
                                      "3.3 call game_manager StartBattle false",
                                      "3.6 controls " + dir.file("battle.txt"), "3.7 click timescale_4x"};
    // The result's confirmation, whenever the won battle shows it.
    for (int i = 0; i < 30; ++i) lines.push_back(std::to_string(4 + 0.3 * i) + " click okbutton");
    // Back on the map: the same stick held as long at 4x, then at 1x, each walk's end let
    // settle before the world's place is read.
    const std::vector<std::string> walk = {"14 texts " + dir.file("map4x.txt"),
                                           "14.1 boxes " + dir.file("before.txt"),
                                           "14.2 joystick 1 0",
                                           "14.5 joystick 0 0",
                                           "16 boxes " + dir.file("after4x.txt"),
                                           "16.1 click map_speed",
                                           "16.2 texts " + dir.file("map1x.txt"),
                                           "16.3 joystick 1 0",
                                           "16.6 joystick 0 0",
                                           "19 boxes " + dir.file("after1x.txt"),
                                           "19.1 quit"};
    lines.insert(lines.end(), walk.begin(), walk.end());
    auto r = play_script(dir, save_in_language(language), lines);
    ASSERT_EQ(r.exit_code, 0) << r.output;

    const std::string battle = read_file(dir.file("battle.txt"));
    const size_t line = battle.find("map_speed\t");
    ASSERT_NE(line, std::string::npos) << battle;
    EXPECT_EQ(battle.substr(battle.find('\n', line) - 5, 5), "false")
        << "the battle's own buttons hold the speed; the map's control rests\n"
        << battle;
    EXPECT_EQ(read_dump(dir.file("map4x.txt"))["map_speed_text"], kFour[language]);
    EXPECT_EQ(read_dump(dir.file("map1x.txt"))["map_speed_text"], kOne[language]);
    const float at4 =
        screen_x(dir.file("before.txt"), "enemy_lv10") - screen_x(dir.file("after4x.txt"), "enemy_lv10");
    const float at1 =
        screen_x(dir.file("after4x.txt"), "enemy_lv10") - screen_x(dir.file("after1x.txt"), "enemy_lv10");
    ASSERT_GT(at1, 20) << "the hero walks at 1x";
    EXPECT_NEAR(at4 / at1, 4, 0.5) << "walked " << at4 << " at 4x against " << at1 << " at 1x";
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, MapSpeed, testing::Values(0, 1, 2),
                         [](const auto& c) { return std::string(kLanguageNames[c.param]); });

// Tab walks the reachable buttons in drawing order, as the controls dump lists them.
TEST(MapSpeed, TabReachesTheControlAndEnterStepsTheSpeed) {
    TempDir first;
    auto r =
        play_script(first, save_in_language(1),
                    {"3 call scenemanager goScene 2", "3.3 controls " + first.file("c.txt"), "3.4 quit"});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    std::istringstream controls(read_file(first.file("c.txt")));
    int tabs = 0;
    bool found = false;
    for (std::string line; !found && std::getline(controls, line);) {
        if (line.find("\tbutton\t") == std::string::npos || line.substr(line.size() - 4) != "true") continue;
        ++tabs;
        found = line.rfind("map_speed\t", 0) == 0;
    }
    ASSERT_TRUE(found) << read_file(first.file("c.txt"));

    TempDir dir;
    std::vector<std::string> lines = {"3 call scenemanager goScene 2"};
    for (int i = 0; i < tabs; ++i) lines.push_back(std::to_string(3.3 + 0.01 * i) + " key Tab");
    lines.push_back("3.6 key Return");
    lines.push_back("3.7 texts " + dir.file("t.txt"));
    lines.push_back("3.8 quit");
    r = play_script(dir, save_in_language(1), lines);
    ASSERT_EQ(r.exit_code, 0) << r.output;
    EXPECT_EQ(read_dump(dir.file("t.txt"))["map_speed_text"], "Speed 2x") << tabs << " tabs";
}

}  // namespace
