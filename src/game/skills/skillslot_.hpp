// A slot control of the skill bag; it reports its number when tapped.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class skillslot_ : public Behaviour {
  public:
    ObjRef<Label> skillname;  // the entry's name and count
    int buttonID = 0;         // what the slot reports when tapped

    // The tap: the controller selects the entry shown in this slot.
    void clickme();
};

}  // namespace dawn::game
