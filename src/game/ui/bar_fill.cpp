/*
 * Turns the slider's local x into the image's fill amount: with travel 200, x = -50 gives 1 - 0.25
 * = 0.75.
 */
#include "game/ui/bar_fill.hpp"

#include <algorithm>

namespace dawn::game {

void bar_fill::update() {
    const GameObject* s = slider.get();
    Image* f = fill.get();
    if (!s || !f || travel <= 0) return;
    const float amount = std::clamp(1 + s->local_position().x / travel, 0.0f, 1.0f);
    if (f->fill_amount != amount) f->fill_amount = amount;
}

}  // namespace dawn::game
