// A slot control of the upgrade list.
#pragma once

#include "engine/engine.hpp"

namespace dawn::game {

class upgradeskill_slot : public Behaviour {
public:
    int slotID = 0;  // numbered by skills_.setUpgradebuttonID; nothing reads it
};

}  // namespace dawn::game
