// The map camera: trails its target every frame along a spherical interpolation.
#pragma once

#include "engine/object.hpp"
#include "engine/objref.hpp"

namespace dawn::game {

// The camera's position as a 3-vector (z is the depth the camera sits at).
struct CameraPoint {
    float x = 0, y = 0, z = 0;
};

// From `from` toward `to` by t in [0, 1]: the direction turns by the fraction t of the angle
// between the two vectors from the origin, the length goes linearly between theirs.
CameraPoint slerp(CameraPoint from, CameraPoint to, float t);

class camera_follow : public Behaviour {
  public:
    float FollowSpeed = 2;
    float yOffset = 0;
    ObjRef<GameObject> target;  // the player's transform
    float z = -10;              // the camera's depth (drawn views ignore it)

    void late_update() override;
};

}  // namespace dawn::game
