/*
 * Recolours each caption every update: `chosen` on an exact scale match, else white.
 */
#include "game/ui/speed_marks.hpp"

namespace dawn::game {

void speed_marks::update() {
    const float scale = engine().time_scale();
    for (Mark& m : marks)
        if (Label* l = m.caption.get()) l->color = m.scale == scale ? chosen : colors::white;
}

}  // namespace dawn::game
