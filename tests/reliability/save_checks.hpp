// What every reliability test asks of a save file after the worst has happened: it is whole
// (a JSON object with every member the game writes, the last one included) and its values are
// ones the game can use.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "support/run_binary.hpp"

namespace dawn::test {

// A figure a long campaign raises through the environment (scripts/reliability); the fast
// default keeps the suite quick.
inline int count_from_env(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    const int n = std::atoi(v);
    return n > 0 ? n : fallback;
}

// Empty when the file at `path` is a whole save with usable values; otherwise what is wrong.
inline std::string save_fault(const std::string& path) {
    const std::string text = read_file(path);
    if (text.empty()) return "the save is empty or missing";
    auto save = nlohmann::json::parse(text, nullptr, false);
    if (!save.is_object()) return "the save is not a JSON object: " + text.substr(0, 80);
    // The member written last: a file cut short lacks it.
    if (!save.contains("languagechosen")) return "the save lacks its last member";
    for (auto it = save.begin(); it != save.end(); ++it) {
        if (!it->is_number_integer()) return "member " + it.key() + " is not a whole number";
        const long long v = it->get<long long>();
        const std::string& k = it.key();
        const bool count = k.rfind("skill_", 0) == 0 || k.rfind("ac_skill_", 0) == 0 || k == "akuma" ||
                           k == "knight" || k == "mace" || k == "wolf" || k == "goblin";
        if (count && (v < 0 || v > 2147483647)) return "count " + k + " is " + std::to_string(v);
        if ((k == "bgm" || k == "sfx") && (v < 0 || v > 10)) return k + " is " + std::to_string(v);
    }
    return "";
}

}  // namespace dawn::test
