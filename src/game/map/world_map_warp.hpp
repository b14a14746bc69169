// A developer tool on the world map's root: puts the map player straight onto a named map
// object, so that every region can be looked at without walking the whole route. Works only
// with the developer tools on (--developer), like the F9 panel.
#pragma once

#include <string>

#include "engine/object.hpp"
#include "engine/registry.hpp"

namespace dawn::game {

class world_map_warp : public Behaviour {
  public:
    // Onto the object named `target` (a zone, a hint, a point, a map enemy); the camera goes
    // along at once. Landing on a teleport point counts as an arrival: it arms, never sends.
    void warp(std::string target);  // NOLINT(performance-unnecessary-value-param): operations take their
                                    // argument by value
};

void register_map_operations(Registry& r);

}  // namespace dawn::game
