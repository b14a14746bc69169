// A seeded battle between a given build and enemy always tells the same story: every log line
// in order, from the encounter to the victory, matches the stored run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

std::vector<std::string> seeded_battle() {
    // Battle maniac, thorns, revival C and starburst on a knight, against a level-5 enemy.
    BattleWorld w(game::characterclass::knight, {9016, 9037, 9010, 9046}, 1, 42);
    w.gm().enemyLv = 5;
    w.gm().StartBattle(false);
    w.run_until([&] { return w.gm().enemydead || w.gm().playerDead; }, 600);
    w.run(1.5f);
    return w.lines;
}

TEST(BattleDeterminism, ASeededBattleMatchesTheStoredLog) {
    const std::string path = std::string(DAWNRPG_TEST_DATA) + "/seeded_battle_log.txt";
    const auto lines = seeded_battle();
    std::ostringstream out;
    for (const auto& l : lines) out << l << "\n";
    if (std::getenv("DAWNRPG_WRITE_GOLDEN")) write_file(path, out.str());
    EXPECT_EQ(out.str(), read_file(path));
    EXPECT_GT(lines.size(), 20u);
    EXPECT_EQ(seeded_battle(), lines) << "the same seed twice in one process";
}

}  // namespace
