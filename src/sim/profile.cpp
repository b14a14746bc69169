/*
 * Turns a plan into its name and back, and a whole profile into one phrase for printed headings.
 */
#include "sim/profile.hpp"

#include <cstdio>

namespace dawn::sim {

const char* plan_name(Plan plan) { return plan == Plan::walker ? "walker" : "grinder"; }

std::optional<Plan> plan_named(const std::string& name) {
    // Comparing with plan_name keeps both directions in step; a plan missing from this list can't
    // be found by name.
    for (Plan p : {Plan::walker, Plan::grinder})
        if (name == plan_name(p)) return p;
    return std::nullopt;
}

std::string profile_text(const Profile& p) {
    char text[96];
    std::snprintf(text, sizeof text, "%s at %dx, sittings of %g real minutes", plan_name(p.plan), p.speed,
                  p.session_minutes);
    return text;
}

}  // namespace dawn::sim
