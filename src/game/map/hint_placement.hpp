// Where a signpost's hint shows: along the bottom of the screen, or higher up while the bottom
// spot would cover the player or an enemy standing on the map.
#pragma once

#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

class hint_placement : public Behaviour {
  public:
    std::vector<ObjRef<GameObject>> tips;     // the hint panels (screen space)
    std::vector<ObjRef<GameObject>> figures;  // the player and the map enemies (world space)
    Vec2 low, high;                           // the two spots' centres, logical pixels
    Vec2 size;                                // a hint panel's size
    float figure_reach = 1.5f;                // world units around a figure's centre kept clear

    void update() override;
};

}  // namespace dawn::game
