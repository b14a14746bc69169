// Hides its object when an animation event or a control says so; showing it again replays
// the object's animation from the start.
#pragma once

#include "engine/object.hpp"

namespace dawn::game {

class animation_closeme : public Behaviour {
  public:
    void closeMe();
};

}  // namespace dawn::game
