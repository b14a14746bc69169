// Who the bot plays as: how it goes through a run, how fast it lets the game run, and how long
// a sitting lasts before it settles. The policies are written at the top of run_bot.hpp.
#pragma once

#include <optional>
#include <string>

namespace dawn::sim {

enum class Plan {
    walker,   // follows the road to the next boss and fights what it meets there
    grinder,  // levels up to the level shown over the next boss before it goes in
};

struct Profile {
    Plan plan = Plan::walker;
    int speed = 1;                // the game's one time scale: battles and the map walk alike
    double session_minutes = 15;  // real minutes of a sitting; the run is settled after them

    double session_seconds() const { return session_minutes * 60; }
};

const char* plan_name(Plan plan);
std::optional<Plan> plan_named(const std::string& name);
// "walker at 1x, 15-minute sittings".
std::string profile_text(const Profile& p);

}  // namespace dawn::sim
