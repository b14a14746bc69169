// The skill id scheme: 0 no skill, a passive skill is its list index (1 and up), an active
// skill is 9000 plus its list index (9001 and up).
#pragma once

namespace dawn::game {

inline constexpr int kActiveIdBase = 9000;

// Whether an id names an active skill. 9000 itself never names one: no rule hands out the
// active list's placeholder.
constexpr bool is_active_skill_id(int id) { return id > kActiveIdBase; }
// The id of an active skill at `list_index` of the active list.
constexpr int active_skill_id(int list_index) { return kActiveIdBase + list_index; }
// The index an id takes in its own list: the id of a passive skill, id - 9000 of an active one.
constexpr int skill_list_index(int id) { return is_active_skill_id(id) ? id - kActiveIdBase : id; }

// Whether the id names a record of a catalogue with these list sizes (or is 0, no skill).
// Index 0 of each list is a placeholder that no rule hands out.
constexpr bool is_catalogue_skill(int id, int passive_count, int active_count) {
    if (id == 0) return true;
    const int index = skill_list_index(id);
    return index >= 1 && index < (is_active_skill_id(id) ? active_count : passive_count);
}

}  // namespace dawn::game
