/*
 * Closes part of the remaining gap on each update, then snaps, because the decay alone only
 * approaches the target.
 */
#include "game/ui/eased_follow.hpp"

#include <cmath>

namespace dawn::game {

namespace {
constexpr float kSnap = 0.5f;  // closer than half a pixel: arrived
}

void eased_follow::on_enable() {
    if (const GameObject* t = target.get()) object().set_local_position(t->local_position());
}

void eased_follow::update() {
    const GameObject* t = target.get();
    if (!t) return;
    const Vec2 to = t->local_position(), at = object().local_position();
    if (at.x == to.x && at.y == to.y) return;
    const Vec2 gap = to - at;
    if (std::fabs(gap.x) < kSnap && std::fabs(gap.y) < kSnap) {
        object().set_local_position(to);
        return;
    }
    // The exponential makes the pace independent of the frame rate: at rate 8, a frame of 1/60 s
    // covers 1 - e^(-0.133), about 12.5 % of the gap.
    const float k = 1 - std::exp(-rate * frame_time());
    object().set_local_position(at + gap * k);
}

}  // namespace dawn::game
