// The battle log's lines in three languages (0 Traditional Chinese, 2 Japanese, any other
// value English; the defeat line is Japanese for any value but 0 and 1).
#pragma once

#include <string>

namespace dawn::game {

enum class BattleLine {
    encounter,
    opening_player,
    opening_enemy,
    phase_player,
    phase_enemy,
    player_hit,  // n: the damage dealt
    enemy_hit,   // n: the damage taken after the defence
    reflected,   // n: the damage thorns send back
    victory,     // n: the rated experience
    defeat,
};

// The line for the event; `n` fills the lines that carry a number.
std::string battle_line(BattleLine line, int language, long long n = 0);
// Put in front of a critical hit's line, in every language.
inline constexpr const char* kCritPrefix = "<color=#FFE153>暴擊</color>！";

}  // namespace dawn::game
