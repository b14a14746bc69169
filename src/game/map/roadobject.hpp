// A hint area of the map: shows its tip while the player stands inside.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/physics.hpp"

namespace dawn::game {

class roadobject : public Behaviour {
  public:
    ObjRef<GameObject> tips;     // shown while the player is inside (set in the scene)
    ObjRef<Collider2D> thiscol;  // its own trigger area, taken before the first frame

    void start() override;
    void on_trigger_enter(GameObject& other) override;
    void on_trigger_exit(GameObject& other) override;
};

}  // namespace dawn::game
