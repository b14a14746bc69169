// An encounter zone: inside it random encounters of the zone's level can happen.
#pragma once

#include "engine/object.hpp"

namespace dawn::game {

class meetEmemyZone : public Behaviour {
  public:
    float enemyLevel = 1;  // the level of the enemies met here
    int region = 0;        // the map region it lies in

    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;
};

}  // namespace dawn::game
