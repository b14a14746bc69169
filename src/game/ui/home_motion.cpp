/*
 * Computes a mover's x from game time instead of adding to its last position, so one hidden under
 * a page reappears where it would have been.
 */
#include "game/ui/home_motion.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace dawn::game {

void home_motion::update() {
    bool covered = false;
    for (const auto& p : pages)
        if (const GameObject* page = p.get()) covered = covered || page->active_self();
    const double now = engine().time().game_time;
    for (Mover& m : movers) {
        GameObject* o = m.object.get();
        if (!o) continue;
        if (o->active_self() == covered) o->set_active(!covered);
        if (covered) continue;
        const double span = std::abs(m.to - m.from);
        if (span <= 0 || m.step <= 0) continue;
        const double steps = std::floor(now / m.step) * m.step;  // moves only on a step
        // With speed 10, step 0.5, offset 0 and a range of 100, time 12.7 counts as 12.5, and 125
        // wraps to 25.
        double along = std::fmod(m.offset + steps * std::abs(m.speed), span);
        const double x = m.speed >= 0 ? m.from + along : m.to - along;
        o->set_position({static_cast<float>(std::round(x)), m.y});
    }
}

}  // namespace dawn::game
