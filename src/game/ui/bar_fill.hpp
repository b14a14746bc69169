// Presentation only: shows a bar whose rules slide an object (the HP bars) as a fill that
// shortens in place, so nothing slides out over the backdrop and no cover is needed.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

class bar_fill : public Behaviour {
  public:
    ObjRef<GameObject> slider;  // slides from 0 (full) to -travel (empty), in local units
    float travel = 1;
    ObjRef<Image> fill;

    void update() override;
};

}  // namespace dawn::game
