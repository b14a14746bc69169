// `dawnrpg-sim runs`: seeded first runs on the world map, each on its own engine, played by
// the bot from the scene's start to the run's result.
#pragma once

#include <cstdint>
#include <vector>

#include "sim/options.hpp"
#include "sim/run_bot.hpp"

namespace dawn::sim {

// One fresh run of the class with the skills equipped, played as the profile plays.
RunRecord fresh_run(std::uint64_t seed, int cls, const std::vector<int>& skills, const Profile& profile);
int runs_main(const Options& o);

const char* end_name(RunEnd end);

}  // namespace dawn::sim
