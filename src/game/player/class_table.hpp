// Growth per level and experience rate of each character class.
#pragma once

#include "game/common/characterclass.hpp"

namespace dawn::game {

struct ClassGrowth {
    float hp, attack, def, speed, luck;  // growth per level
    float exp_rate;                      // experience rate, percent
};

// Indexed by characterclass.
inline constexpr ClassGrowth kClassTable[6] = {
    {3.0f, 1.2f, 0.8f, 1.5f, 0.2f, 100},   // soldier
    {3.0f, 5.0f, 0.1f, 1.2f, 0.1f, 250},   // akuma
    {5.0f, 0.1f, 5.0f, 1.0f, 1.0f, 250},   // knight
    {3.0f, 3.0f, 3.0f, 2.0f, 0.1f, 500},   // mace
    {2.0f, 1.0f, 0.5f, 5.0f, 6.0f, 500},   // wolf
    {1.0f, 0.1f, 0.1f, 0.1f, 0.1f, 9999},  // goblin
};

}  // namespace dawn::game
