#include "game/skills/skill_icons.hpp"

#include "game/common/skill_ids.hpp"
#include "game/skills/passive_bonus.hpp"

namespace dawn::game {

std::string skill_icon(bool passive, int index) {
    // Index 0 of each list is the placeholder record, which no family holds.
    if (index < 1) return "none";
    const int family = (index - 1) / (passive ? kPassiveTiers : kActiveTiers);
    return (passive ? "passive_" : "active_") + std::to_string(family);
}

std::string skill_icon_of_id(int id) {
    if (id > kActiveIdBase) return skill_icon(false, id - kActiveIdBase);
    return skill_icon(true, id);
}

}  // namespace dawn::game
