// A point of the map: a teleport that sends the player to its target, or the exit that ends
// the run.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "game/map/tppoint_state.hpp"

namespace dawn::game {

class tppoint : public Behaviour {
  public:
    ObjRef<GameObject> thispoint;  // its own transform, taken before the first frame
    ObjRef<GameObject> target;     // where a teleport sends the player (set in the scene)
    tppointState pointstate = tppointState::tp;
    // Shown on the point the player arrives at, where it plays once and hides itself
    // (set in the scene; may be absent).
    ObjRef<GameObject> arrival_effect;

    void start() override;
    // Only the player counts. The exit ends the run; a teleport sends the player on when
    // its `can_transmit` is armed and disarms it, or else only arms it, so that arriving on
    // the paired point does not send the player straight back.
    void on_trigger_enter(GameObject& other) override;

  private:
    void teleport(GameObject& player);
    static void show_arrival(GameObject& goal);
};

}  // namespace dawn::game
