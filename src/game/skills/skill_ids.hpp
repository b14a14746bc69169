// The skill id scheme: 0 no skill, a passive skill is its list index (1 and up), an active
// skill is 9000 plus its list index (9001 and up).
#pragma once

namespace dawn::game {

inline constexpr int kActiveIdBase = 9000;

// Whether the id names a record of a catalogue with these list sizes (or is 0, no skill).
// Index 0 of each list is a placeholder that no rule hands out.
inline bool is_catalogue_skill(int id, int passive_count, int active_count) {
    if (id == 0) return true;
    if (id >= 1 && id < passive_count) return true;
    return id > kActiveIdBase && id < kActiveIdBase + active_count;
}

}  // namespace dawn::game
