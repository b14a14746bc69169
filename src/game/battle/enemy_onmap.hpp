// A fixed enemy standing on the map: touching it starts a battle against its own level,
// boss flag and bonuses.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class enemy_onmap : public Behaviour {
  public:
    int enemyLevel = 1;
    bool istouched = false;  // a battle with it has started and not been lost since
    bool extraplus = false;  // whether the bonuses below apply
    bool is_boss = false;    // uses the boss table
    int e_hp = 0, e_atk = 0, e_def = 0, e_spd = 0, e_exp = 0;  // bonuses
    ObjRef<GameObject> portal;                                 // shown when this enemy is defeated
    int region = 0;                                            // the map region it stands in

    // Only the player counts, only while untouched, never while a battle runs or after the
    // run's result has started.
    void on_trigger_enter(GameObject& other) override;
};

}  // namespace dawn::game
