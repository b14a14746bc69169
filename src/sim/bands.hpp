// `dawnrpg-sim bands`: the balance targets measured in one go and checked against their bands.
//
// What it plays (the walker at 1x, 15-minute sittings, unless said), all jobs on the workers:
//   - `--careers` careers of `--runs` runs without the advertisement, and the same careers
//     (the same seeds) with every reward doubled by it;
//   - as many careers of half the runs played by the farmer (run_bot.hpp), the route behind the
//     first boss repeated, beside the walker careers' same first runs;
//   - ten first runs per career (careers of one run) for the first boss's first meeting;
//   - two fresh runs per career of each class without skills walked, and the same seeds
//     farmed, for the route's points against a normal run's at the same start;
//   - `--battles` battles of a fresh soldier, without skills, at the level shown over the first
//     boss, against it.
// It prints one line per target (bands.cpp says how each value is taken) and exits 0
// only when every band passes.
#pragma once

#include "sim/options.hpp"

namespace dawn::sim {

int bands_main(const Options& o);

}  // namespace dawn::sim
