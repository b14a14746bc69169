// Owned copies of a skill never wrap: a count at the int maximum takes no more, and whatever
// would add a copy to it (an unequip, an upgrade, a draw) is refused and takes nothing.
#pragma once

#include <climits>

namespace dawn::game {

inline constexpr int kMaxCopies = INT_MAX;

inline bool can_add_copy(int count) { return count < kMaxCopies; }

}  // namespace dawn::game
