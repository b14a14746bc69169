#include "game/map/way_pointer.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "game/battle/game_manager.hpp"
#include "game/map/map_overview.hpp"
#include "game/map/overview_plan.hpp"

namespace dawn::game {

namespace {
constexpr Vec2 kScreen{1920, 1080};
// The pointer keeps this far inside the screen's edge, clear of the HUD's corners.
constexpr float kEdgeX = 150, kEdgeTop = 330, kEdgeBottom = 200;
}  // namespace

namespace {
// Where a HUD part is drawn; none for an object without a rectangle of its own.
std::optional<Rect> drawn_rect(const GameObject& o) {
    if (const auto* i = o.get<Image>()) return i->rect();
    if (const auto* b = o.get<Button>()) return b->rect();
    if (const auto* j = o.get<Joystick>()) return j->rect();
    return std::nullopt;
}
}  // namespace

Vec2 way_pointer::pointer_size() const {
    const GameObject* o = pointer.get();
    if (!o) return {};
    if (const auto* i = o->get<Image>()) return i->size;
    for (const GameObject* c : o->children())  // the box drawn under the arrow
        if (const auto* i = c->get<Image>()) return i->size;
    return {};
}

Vec2 way_pointer::clear_spot(Vec2 spot) const {
    const Vec2 half = pointer_size() * 0.5f;
    constexpr float kGap = 6;
    // The HUD stands along the edges: a step off a part goes toward the screen's middle row,
    // and again while it lands on another.
    const bool low = spot.y > kScreen.y / 2;
    for (size_t pass = 0; pass <= keep_clear.size(); ++pass) {
        bool moved = false;
        for (const auto& k : keep_clear) {
            const GameObject* o = k.get();
            if (!o || !o->active_in_hierarchy()) continue;
            const std::optional<Rect> r = drawn_rect(*o);
            if (!r || !r->overlaps({spot.x - half.x, spot.y - half.y, 2 * half.x, 2 * half.y})) continue;
            spot.y = low ? r->y - half.y - kGap : r->y + r->h + half.y + kGap;
            moved = true;
        }
        if (!moved) break;
    }
    return spot;
}

const char* arrow_towards(Vec2 d) {
    static const char* const kArrows[8] = {"→", "↘", "↓", "↙", "←", "↖", "↑", "↗"};
    const float turn = std::atan2(d.y, d.x) / (2 * std::numbers::pi_v<float>);  // -0.5 to 0.5
    const int octant = static_cast<int>(std::lround(turn * 8 + 8)) % 8;
    return kArrows[octant];
}

const way_pointer::Target* way_pointer::target() const {
    const GameObject* p = player.get();
    const MapRegion* here = p && map ? region_holding(*map, p->position()) : nullptr;
    if (!here) return nullptr;
    for (const Target& t : targets) {
        const GameObject* o = t.object.get();
        if (o && o->active_in_hierarchy() && t.region == here->name) return &t;
    }
    return nullptr;
}

void way_pointer::show(bool on) {
    if (GameObject* o = pointer.get(); o && o->active_self() != on) o->set_active(on);
}

void way_pointer::late_update() {
    const auto* gm = engine().find<game_manager>();
    const auto* overview = engine().find<map_overview>();
    const Target* t = target();
    const GameObject* cam = camera.get();
    if (!t || !cam || (gm && gm->battle_locked()) || (overview && overview->is_open())) return show(false);
    const Vec2 rel = t->object->position() - cam->position();
    const Vec2 on_screen{kScreen.x / 2 + rel.x * pixels_per_unit, kScreen.y / 2 - rel.y * pixels_per_unit};
    const bool visible =
        on_screen.x >= 0 && on_screen.x <= kScreen.x && on_screen.y >= 0 && on_screen.y <= kScreen.y;
    if (visible) return show(false);
    // Along the line from the screen's centre toward the target, stopped at the inner edge.
    const Vec2 d{on_screen.x - kScreen.x / 2, on_screen.y - kScreen.y / 2};
    const float half_w = kScreen.x / 2 - kEdgeX;
    const float half_h = (d.y < 0 ? kScreen.y / 2 - kEdgeTop : kScreen.y / 2 - kEdgeBottom);
    const float s =
        std::min(d.x != 0 ? half_w / std::fabs(d.x) : 1e9f, d.y != 0 ? half_h / std::fabs(d.y) : 1e9f);
    const Vec2 spot = clear_spot({kScreen.x / 2 + d.x * s, kScreen.y / 2 + d.y * s});
    if (GameObject* o = pointer.get(); o && (o->position().x != spot.x || o->position().y != spot.y))
        o->set_position(spot);
    const int language = shown_language(engine());
    if (Label* a = arrow.get()) a->set_text(arrow_towards(d));
    const ThreeTexts& w = t->kind == Kind::boss ? boss_word : t->kind == Kind::way_on ? way_word : gate_word;
    if (Label* l = word.get()) l->set_text(w.in(language));
    show(true);
}

}  // namespace dawn::game
