// `dawnrpg-sim battles`: seeded battles of every class against every enemy level of the
// tables and every boss, each started with the battle controller's StartBattle on the real
// battle scene, the player at a chosen level with a chosen set of equipped skills.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/options.hpp"

namespace dawn::sim {

struct BattleRow {
    int cls = 0;
    int enemy_level = 0;
    bool boss = false;
    int player_level = 0;
    int battles = 0, wins = 0;
    double seconds = 0;    // mean battle length, game seconds
    double hp_left = 0;    // mean HP left after a win, percent of the maximum
    double exchanges = 0;  // mean attacks of both sides in a battle
};

// `o.battles` battles of the class against one enemy (a boss with the map's bonuses), the
// player at `o.level` (else the enemy's level) with `o.skills` equipped, on a fresh engine.
BattleRow fight(const Options& o, std::uint64_t seed, int cls, int level, bool boss);
std::vector<BattleRow> run_battles(const Options& o);
int battles_main(const Options& o);

// The enemy levels of the tables and of the bosses, in rising order, as the controller knows them.
std::vector<int> table_levels();
std::vector<int> boss_levels();

}  // namespace dawn::sim
