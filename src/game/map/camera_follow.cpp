/*
 * Moves the object a fraction of the way toward its target in each late update, turning and
 * stretching the position vector from the origin instead of sliding along a straight line.
 */
#include "game/map/camera_follow.hpp"

#include <algorithm>
#include <cmath>

namespace dawn::game {

namespace {
float length(CameraPoint p) { return std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z); }
}  // namespace

CameraPoint slerp(CameraPoint from, CameraPoint to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float la = length(from), lb = length(to);
    const auto lerp = [t](float a, float b) { return a + (b - a) * t; };
    // A vector of nearly zero length has no direction to divide out, so the blend is straight
    // here.
    if (la < 1e-6f || lb < 1e-6f) return {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.z, to.z)};
    const CameraPoint a{from.x / la, from.y / la, from.z / la};
    const CameraPoint b{to.x / lb, to.y / lb, to.z / lb};
    const float dot = std::clamp(a.x * b.x + a.y * b.y + a.z * b.z, -1.0f, 1.0f);
    const float angle = std::acos(dot);
    const float len = lerp(la, lb);
    // Nearly parallel vectors give a sine near zero, which the weights below divide by.
    if (angle < 1e-5f) return {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.z, to.z)};
    // The direction turns within the plane of the two vectors by the fraction t of the angle.
    const float s = std::sin(angle);
    const float wa = std::sin((1 - t) * angle) / s, wb = std::sin(t * angle) / s;
    return {(a.x * wa + b.x * wb) * len, (a.y * wa + b.y * wb) * len, (a.z * wa + b.z * wb) * len};
}

void camera_follow::late_update() {
    GameObject* goal_object = target.get();
    if (!goal_object) return;
    const Vec2 g = goal_object->position();
    const CameraPoint goal{g.x, g.y + yOffset, -10};
    const Vec2 here = object().position();
    const CameraPoint next = slerp({here.x, here.y, z}, goal, FollowSpeed * frame_time());
    object().set_position({next.x, next.y});
    // The object's own position holds only x and y, so the depth is kept here for the next frame's
    // start vector.
    z = next.z;
}

}  // namespace dawn::game
