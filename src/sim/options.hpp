// The simulator's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/profile.hpp"

namespace dawn::sim {

struct Options {
    std::string mode;  // battles, runs or career
    std::uint64_t seed = 1;
    int workers = 0;    // 0: the CPUs the process may run on
    int battles = 200;  // per class and enemy
    int runs = 1000;    // runs mode: runs in all; career mode: runs per career
    int careers = 20;
    std::vector<int> classes;  // characterclass values; empty: all six
    std::optional<int> level;  // battles: the player's level; none: the enemy's own level
    std::vector<int> skills;   // equipped skill ids
    bool ad = false;           // career: the reward doubled by the advertisement
    Profile profile;           // runs, career, soak: who plays
    std::string csv, chart;
    bool help = false;
};

// Parses argv; on a bad argument returns none and sets `error`.
std::optional<Options> parse_options(int argc, char** argv, std::string& error);
const char* usage();
int worker_count(const Options& o);
// The class's name as the command line spells it.
const char* class_name(int cls);

}  // namespace dawn::sim
