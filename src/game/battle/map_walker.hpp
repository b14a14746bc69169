// The map player as the battle controller sees it: a battle stops the walk, the return to the
// map lets it go, and a won battle stops the run animation. The map's movement
// (player_movement), which lies above the battle, is the one map walker of a scene.
#pragma once

#include "engine/engine.hpp"
#include "engine/physics.hpp"

namespace dawn::game {

class map_walker : public Behaviour {
  public:
    float horizontalMove = 0, verticalMove = 0;
    ObjRef<RigidBody2D> rig;
    bool canMov = true;
    bool enabled = true;  // cleared by the controller during battles: no physics steps then

    // Stops the run animation (after a won battle).
    virtual void reset_anim() = 0;
};

// Told when a won battle first shows a portal: the map's region names, which lie above the
// battle, say where it leads once the map is back.
class portal_watcher {
  public:
    virtual void portal_opened(const GameObject& portal) = 0;

  protected:
    ~portal_watcher() = default;
};

}  // namespace dawn::game
