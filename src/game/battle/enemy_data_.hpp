// The current enemy's stat record. The battle scene holds one; the controller overwrites it at
// every battle start.
#pragma once

#include "engine/object.hpp"

namespace dawn::game {

class enemy_data_ : public Behaviour {
  public:
    float enemyMaxhp = 0;      // maximum HP, a whole number
    float enemyCurHp = 0;      // current HP, 0 to enemyMaxhp
    float enemyAttack = 0;     // a whole number
    float enemySpeed = 0;      // a whole number; sets the turn order
    bool counting = false;     // the gauge runs (the controller never sets it during battles)
    float actionbar = 0;       // the gauge
    int exp = 0;               // experience granted when the enemy is defeated
    int timescale_modify = 1;  // gauge multiplier, written by setDefaultTimeScale

    // The gauge grows by frame time x speed x multiplier while counting.
    void update() override;
};

}  // namespace dawn::game
