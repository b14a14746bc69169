// The preset writer of the developer panel: overwrites part of the save record with the
// values set on it, then saves.
#pragma once

#include <vector>

#include "engine/object.hpp"

namespace dawn::game {

class functionbattlescene : public Behaviour {
  public:
    int language = 0;
    std::vector<int> skillID = std::vector<int>(4, 0);  // copied to equip slots 0-3
    int point = 0;
    int akuma = 0, knight = 0, mace = 0, wolf = 0, goblin = 0;

    void saveSetting();
};

}  // namespace dawn::game
