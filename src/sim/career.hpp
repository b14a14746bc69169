// `dawnrpg-sim career`: seeded careers of many runs on one engine each, from the first launch
// through the logo and the start scene, the bot spending its points between runs.
//
// The spending policy, between runs, through the start scene's own operations:
//   1. half of every reward is kept toward the next class; when that fund covers the next
//      class's price (in the class pages' order), the class is bought;
//   2. the other half (all of it once every class is owned) goes on draws: a ten-draw while it
//      covers one, then single draws;
//   3. the class to play is chosen: a class just bought is played at once; otherwise the class
//      whose best run beat the most bosses (then earned the most points);
//   4. every skill is taken off, pairs are upgraded while any can be, and the skills are
//      equipped by effect for that class at the level its last run reached (skill_worth.hpp):
//      slot by slot the owned skill that adds the most on top of those already picked, an
//      experience or point passive where it pays more than a stat;
//   5. the run is played as the profile plays it (run_bot.hpp); the career's real minutes are
//      the sum of its runs' (the time spent on the start scene between runs is not counted).
#pragma once

#include "sim/options.hpp"

namespace dawn::sim {

int career_main(const Options& o);

}  // namespace dawn::sim
