// The stats panel only shows numbers: whether a player opens it before a run's level-ups or
// after them, the battle that follows is the same one, through the real binary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/run_binary.hpp"

using namespace dawn::test;

namespace {

constexpr double kWarp = 18;        // the level-up count is over well before this
constexpr double kBattleEnd = 40;   // the boss fight is decided well before this
constexpr double kDumpEvery = 0.1;  // finer than the action bars' steps

// One wolf run of seed 1: the class chosen on its page, experience for 289 level-ups handed in
// at once, then a warp onto the level-150 boss. The stats panel opens before the experience or
// after the count is over. Every state of the HP bars and the battle log is kept in order.
std::vector<std::string> boss_fight(bool stats_first) {
    TempDir dir;
    std::vector<std::string> s = {"3 click menu_classes"};
    for (int page = 0; page < 4; ++page) s.push_back(std::to_string(3.2 + 0.2 * page) + " click class_next");
    s.push_back("4.2 click startbutton");
    const std::string stats_at = stats_first ? "7" : "16";
    s.push_back(stats_at + " click stats_button");
    s.push_back(stats_at + ".2 click stats_close");
    // Rated by the level-1 luck (5.04 x), 333000 is 1679667 experience: level 1 to 290.
    s.push_back("7.5 call player_data_ get_Exp_ 333000");
    s.push_back(std::to_string(kWarp) + " call world_map_warp warp boss_lv150");
    int dumps = 0;
    for (double t = kWarp + kDumpEvery; t < kBattleEnd; t += kDumpEvery)
        s.push_back(std::to_string(t) + " texts " + dir.file("t" + std::to_string(dumps++) + ".txt"));
    s.push_back(std::to_string(kBattleEnd) + " quit");
    auto r = play_script(dir, "{\"giftpoint\":500,\"wolf\":1,\"language\":1,\"languagechosen\":1}", s,
                         {"--developer"});
    EXPECT_EQ(r.exit_code, 0) << r.output;
    std::vector<std::string> states;
    for (int i = 0; i < dumps; ++i) {
        auto texts = read_dump(dir.file("t" + std::to_string(i) + ".txt"));
        if (!texts.count("p_hp")) break;  // the battle is over and its panel gone
        std::string state = texts["p_hp"] + " | " + texts["e_hp"];
        for (int row = 0; row < 5; ++row)
            state += " | " + texts["battlecontent_UGUI[" + std::to_string(row) + "]"];
        if (states.empty() || states.back() != state) states.push_back(state);
    }
    return states;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

TEST(StatsPanelBattle, OpeningStatsBeforeOrAfterTheLevelUpsFightsTheSameBattle) {
    const std::vector<std::string> before = boss_fight(true), after = boss_fight(false);
    ASSERT_GT(before.size(), 3u) << joined(before);
    EXPECT_EQ(before.front().rfind("680/680 | ", 0), 0u) << "a level-290 wolf meets the boss\n"
                                                         << joined(before);
    const std::string& last = before.back();
    EXPECT_TRUE(last.find("Enemy defeated") != std::string::npos ||
                last.find("You were defeated") != std::string::npos)
        << "the fight is seen to its end\n"
        << joined(before);
    EXPECT_EQ(joined(before), joined(after)) << "the same seed gives the same HP steps";
}

}  // namespace
