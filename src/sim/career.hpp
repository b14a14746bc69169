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

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "sim/options.hpp"
#include "sim/run_bot.hpp"

namespace dawn::sim {

struct Career {
    std::map<std::string, int> milestones;  // name: the runs played when it fell (from 1)
    std::vector<int> points;                // the reward of each run
    std::vector<int> levels;
    std::map<int, BossMeeting> first_meeting;  // by boss level: the career's first battle with it
    std::vector<RunRecord> runs;
    // By run: whether the journal gained something from it (a region, a boss, a class its
    // reward bought, a best run).
    std::vector<bool> novel;

    // Real minutes the first `played` runs took at the profile's speed.
    double minutes_after(int played) const;
};

// The milestones in the order a career meets them, as the report lists them.
std::vector<std::string> milestone_names();
// One career of `runs` runs from the first launch, on an engine of its own.
Career play_career(std::uint64_t seed, int runs, bool ad, const Profile& profile);

int career_main(const Options& o);

}  // namespace dawn::sim
