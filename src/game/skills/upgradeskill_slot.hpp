// A slot control of the upgrade list.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class upgradeskill_slot : public Behaviour {
  public:
    int slotID = 0;           // numbered by skills_.setUpgradebuttonID; nothing reads it
    ObjRef<Label> UGUI_text;  // the name of the skill the entry turns into
    int myskillID = 0;        // list index of the record the entry upgrades

    // The tap: two copies of myskillID become one of the next record, the list held still a moment.
    void clickme();
};

}  // namespace dawn::game
