// `dawnrpg-sim career`: seeded careers of many runs on one engine each, from the first launch
// through the logo and the start scene, the bot spending its points between runs.
//
// The spending policy, between runs, through the start scene's own operations:
//   1. half of every reward is kept toward the next class; when that fund covers the next
//      class's price (in the class pages' order), the class is bought;
//   2. the other half (all of it once every class is owned) goes on draws: a ten-draw while it
//      covers one, then single draws;
//   3. every skill is taken off, pairs are upgraded while any can be, and the six best skills
//      owned are equipped (higher tier first, tier counted within its kind: V of I-V and A of
//      C-A are both the top; an active before a passive of the same standing);
//   4. a class just bought is played at once; otherwise the bot plays the class whose best run
//      beat the most bosses (then earned the most points).
#pragma once

#include "sim/options.hpp"

namespace dawn::sim {

int career_main(const Options& o);

}  // namespace dawn::sim
