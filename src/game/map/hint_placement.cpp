/*
 * Picks one of two spots for the hint panels in each update, by projecting the figures to logical
 * pixels and testing them against the panel's rectangle.
 */
#include "game/map/hint_placement.hpp"

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn::game {

void hint_placement::update() {
    GameObject* shown = nullptr;
    for (const auto& t : tips)
        if (GameObject* tip = t.get(); tip && tip->active_self()) shown = tip;
    const Camera* camera = engine().find<Camera>();
    if (!shown || !camera) return;
    const Vec2 eye = camera->object().position();
    const float ppu = camera->pixels_per_unit, reach = figure_reach * ppu;
    auto covers = [&](Vec2 centre) {
        const Rect spot{centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
        for (const auto& f : figures) {
            const GameObject* o = f.get();
            if (!o || !o->active_in_hierarchy()) continue;
            const Vec2 p = o->position();
            // The eye maps to (960, 540) and y flips: at 100 pixels per unit, a figure 2 right and
            // 1 up lands at (1160, 440).
            const Vec2 at{960 + (p.x - eye.x) * ppu, 540 - (p.y - eye.y) * ppu};
            if (spot.overlaps({at.x - reach, at.y - reach, 2 * reach, 2 * reach})) return true;
        }
        return false;
    };
    // When figures cover both spots, the low one wins.
    const Vec2 want = covers(low) && !covers(high) ? high : low;
    for (const auto& t : tips)
        if (GameObject* tip = t.get()) {
            // Inactive tips move too, and a tip already in place is left untouched.
            const Vec2 now = tip->position();
            if (now.x != want.x || now.y != want.y) tip->set_position(want);
        }
}

}  // namespace dawn::game
