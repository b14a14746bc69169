// Presentation only: moves its object's local position toward the target's a little every
// frame in scaled game time (so it obeys the time scale), and stops exactly on it, so a settled
// screen stays still. HP bars ease toward their value this way while the rules set it at once.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class eased_follow : public Behaviour {
  public:
    ObjRef<GameObject> target;
    float rate = 8;  // per second: the part of the way left covered each second, as a decay rate

    // Shown again (a new battle): at the value at once, not easing from the last battle's.
    void on_enable() override;
    void update() override;
};

}  // namespace dawn::game
