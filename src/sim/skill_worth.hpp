// What an equipped skill is worth to a class, so that the career bot equips by effect: each
// skill's worth is the share by which it raises what a run gives (0.25: a quarter more), given
// the skills already chosen.
//
// The model, for the class at the level its last run reached:
//   - a stat passive raises the four fighting stats (HP, attack, defence, speed) by the share
//     the stat rules give at that level; the mean of the four is the strength it adds, and a
//     run's reach (levels, wins, bosses) is taken to grow with strength;
//   - luck counts by the crit chance it adds (half an attack's worth per crit point, a crit
//     hitting for 150 %) and by the experience bonus it adds (below);
//   - an experience passive raises the experience rate; levels grow as the square root of the
//     experience (the experience to level n is 20 n (n - 1)), and the reward and the stats grow
//     with the level, so it is worth sqrt(rate with / rate without) - 1;
//   - a point passive raises the reward by (100 + points with) / (100 + points without) - 1;
//   - an active skill's effects depend on the battle (a crit, HP below a share, the first
//     strike) and are not modelled: it is worth kActiveWorth times its tier's place (A 1, B 2/3,
//     C 1/3).
// So a soldier at level 30 takes the lowest experience passive (+100 %: 41 % more) over a flat
// bonus of 20 attack (11 %), and a goblin, whose experience rate is already 9999 %, gains
// little from one.
#pragma once

#include <vector>

namespace dawn::sim {

inline constexpr double kActiveWorth = 0.3;

// Skill ids as the save's slots hold them (0 empty, 1-85 passive, 9001 and up active);
// `standing` is an active's tier place (1 the top), unused for a passive.
double skill_worth(int id, double standing, int cls, int level, const std::vector<int>& chosen);

}  // namespace dawn::sim
