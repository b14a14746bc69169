// A slot control of the skill bag; it reports its number when tapped.
#pragma once

#include "engine/engine.hpp"

namespace dawn::game {

class skillslot_ : public Behaviour {
public:
    int buttonID = 0;  // what the slot reports when tapped
};

}  // namespace dawn::game
