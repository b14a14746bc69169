// The icon of a skill: one per family of the catalogue, a state of the "skill_icons" sheet that
// tools/artgen draws ("passive_F", "active_F"; "none" for no skill).
#pragma once

#include <string>

namespace dawn::game {

inline constexpr const char* kSkillIconSheet = "skill_icons";
inline constexpr int kActiveTiers = 3;  // C, B, A: an active family's records

// The icon state of the record at list index `index` of the passive or the active list.
std::string skill_icon(bool passive, int index);
// The icon state of a skill id (0: no skill).
std::string skill_icon_of_id(int id);

}  // namespace dawn::game
