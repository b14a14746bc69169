// A run of the real binary that hurries to the first region's boss, as an impatient player
// would: through the grass without grinding, into the map enemy and the boss at a low level.
// The first lost battle shows its card with the explorations left, and the boss steps forward
// with its plate. The route leans on walls as the playthrough's does; the times hold for seed 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

const char* const kLanguageNames[] = {"TraditionalChinese", "English", "Japanese"};
const char* const kLeft[] = {"剩餘探索次數：9", "Explorations left: 9", "残り探索回数：9"};
const char* const kKingSlime[] = {"史萊姆王", "King Slime", "キングスライム"};

class Defeat : public testing::TestWithParam<int> {};

TEST_P(Defeat, AHurriedRunShowsTheDefeatCardAndTheBossPlate) {
    const int language = GetParam();
    TempDir dir;
    write_file(dir.file("Dawnrpg.json"),
               "{\"languagechosen\":1,\"language\":" + std::to_string(language) + "}");
    std::string s = "3 click menu_classes\n3.4 click startbutton\n";
    auto at = [&](double t, const std::string& command) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.3f ", t);
        s += stamp + command + "\n";
    };
    // The legs: the stick's direction and how long it is held.
    struct Leg {
        int h, v;
        double seconds;
    };
    const Leg legs[] = {
        {0, 1, 2},                    // up to the wall above the start
        {-1, 0, 1},                   // left against the region's wall
        {0, -1, 1.3},                 // down onto the path
        {1, 0, 60},                   // along it through the grass onto the teleport, to the wall
        {0, -1, 0.1},                 // below the pad
        {-1, 0, 1.66},                // left, then back on the path right of the map enemy
        {0, 1, 0.1},    {-1, 0, 50},  // into the map enemy, on through the grass to the wall
        {0, -1, 5},                   // down the left edge to the last lane
        {0, 1, 0.785},                // up to the free row above the path
        {1, 0, 60},                   // along it to the wall over the boss's corridor
        {0, -1, 0.125},               // down in front of the corridor
        {1, 1, 30},                   // into the boss
    };
    double t = 5;
    for (const Leg& l : legs) {
        at(t, "joystick " + std::to_string(l.h) + " " + std::to_string(l.v));
        t += l.seconds;
    }
    // A player confirms each won battle's result and speeds the battles up.
    for (double c = 5; c < t; c += 0.5) {
        at(c + 0.1, "click okbutton");
        at(c + 0.35, "click timescale_2x");
    }
    at(188, "texts " + dir.file("boss.txt"));
    at(78, "texts " + dir.file("defeat.txt"));  // the map enemy has won
    at(205, "quit");
    write_file(dir.file("s.txt"), s);
    auto r =
        run_dawnrpg({"--headless", "--seed", "1", "--data-dir", dir.path, "--script", dir.file("s.txt")});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    auto boss = read_dump(dir.file("boss.txt"));
    EXPECT_EQ(boss["boss_intro_name"], kKingSlime[language]);
    EXPECT_EQ(boss["boss_intro_level"], "LV 25");
    auto defeat = read_dump(dir.file("defeat.txt"));
    EXPECT_EQ(defeat["defeat_card_left"], kLeft[language]);
    EXPECT_EQ(defeat["Battle_CountDown_text"], "9");
}

INSTANTIATE_TEST_SUITE_P(InEachLanguage, Defeat, testing::Values(0, 1, 2),
                         [](const auto& c) { return std::string(kLanguageNames[c.param]); });

}  // namespace
