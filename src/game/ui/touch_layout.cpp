#include "game/ui/touch_layout.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/widgets.hpp"

namespace dawn::game {

void add_touch_grid(TouchTable& table, const std::string& name, int count, int columns, Vec2 first, Vec2 size,
                    Vec2 gap) {
    for (int i = 0; i < count; ++i) {
        const Vec2 cell{static_cast<float>(i % columns), static_cast<float>(i / columns)};
        table.places.push_back({name + "[" + std::to_string(i) + "]", first + (size + gap) * cell, size});
    }
}

namespace {

// The size a control's own widgets share, from the first of them the object holds.
Vec2* control_size(GameObject& o) {
    if (auto* b = o.get<Button>()) return &b->size;
    if (auto* j = o.get<Joystick>()) return &j->size;
    if (auto* s = o.get<Slider>()) return &s->size;
    if (auto* l = o.get<Label>()) return &l->size;  // a text placed beside the controls
    return nullptr;
}

void set_own_sizes(GameObject& o, Vec2 size) {
    if (auto* b = o.get<Button>()) b->size = size;
    if (auto* j = o.get<Joystick>()) j->size = size;
    if (auto* s = o.get<Slider>()) s->size = size;
    if (auto* i = o.get<Image>()) i->size = size;
    if (auto* l = o.get<Label>()) l->size = size;
}

}  // namespace

void apply_touch_place(GameObject& control, Vec2 centre, Vec2 size, PlacedParts& placed) {
    if (control.position() != centre) control.set_position(centre);
    Vec2* own = control_size(control);
    if (!own || *own == size || size == Vec2{}) return;  // no size given: only moved
    const Vec2 old = *own;
    set_own_sizes(control, size);
    // A centred caption takes the growth whole (its text keeps its font); a centred picture
    // keeps its share of the control, in proportion.
    const float ratio = std::min(old.x > 0 ? size.x / old.x : 1, old.y > 0 ? size.y / old.y : 1);
    const Vec2 half_growth = (size - old) * 0.5f;
    for (GameObject* child : control.children()) {
        if (const Vec2 at = child->local_position(); at != Vec2{}) {
            // A scene that lays the control out again (a grid as its cells come and go) leaves
            // a part already moved where it is.
            if (auto was = placed.find(child); was != placed.end() && was->second == at) continue;
            // Off the centre (a slot's icon at its left end): it keeps its distance from the
            // nearer edge.
            auto away = [](float offset, float growth) { return offset + (offset < 0 ? -growth : growth); };
            const Vec2 moved{at.x != 0 ? away(at.x, half_growth.x) : 0,
                             at.y != 0 ? away(at.y, half_growth.y) : 0};
            child->set_local_position(moved);
            placed[child] = moved;
            continue;
        }
        if (auto* l = child->get<Label>())
            l->size = l->size + (size - old);
        else if (auto* i = child->get<Image>())
            i->size = i->size * ratio;
    }
    // A text on the control itself stays clear of a picture at either end (the slot's icon),
    // on both sides so that it stays centred.
    if (auto* l = control.get<Label>())
        for (GameObject* child : control.children())
            if (auto* i = child->get<Image>(); i && child->local_position().x != 0)
                l->size.x = std::min(l->size.x, 2 * (std::fabs(child->local_position().x) - i->size.x / 2));
}

void touch_layout::apply() {
    if (places_.size() != table.places.size()) {
        places_.clear();
        for (const TouchPlace& p : table.places) places_.emplace(p.name, &p);
    }
    for (GameObject* o : engine().objects()) {
        if (o->removed()) continue;
        if (auto found = places_.find(o->name()); found != places_.end())
            apply_touch_place(*o, found->second->centre, found->second->size, placed_);
    }
    for (const TouchStick& s : table.sticks)
        if (GameObject* o = engine().find_object(s.name))
            if (auto* j = o->get<Joystick>()) j->catch_area = s.area;
}

}  // namespace dawn::game
