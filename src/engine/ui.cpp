#include "engine/ui.hpp"

#include <cctype>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn {

namespace {
// The canvas an object is drawn on, or none for world objects.
const Canvas* canvas_of(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->get<Canvas>()) return c;
    return nullptr;
}

// The topmost widget of type W under the point: the highest canvas order, and within one
// order the one drawn last.
template <class W>
W* topmost_at(const Engine& engine, Vec2 p) {
    W* hit = nullptr;
    int hit_order = 0;
    for (GameObject* o : engine.objects()) {
        if (o->removed() || !o->active_in_hierarchy()) continue;
        W* w = o->get<W>();
        if (!w || !w->rect().contains(p)) continue;
        const Canvas* c = canvas_of(*o);
        if (!c) continue;
        if (!hit || c->order >= hit_order) {
            hit = w;
            hit_order = c->order;
        }
    }
    return hit;
}
}  // namespace

Button* Ui::button_at(Vec2 p) const { return topmost_at<Button>(engine_, p); }

Joystick* Ui::joystick_at(Vec2 p) const { return topmost_at<Joystick>(engine_, p); }

void Ui::pointer_down(Vec2 p) {
    // A button takes the tap before a stick under it.
    if (Button* b = button_at(p)) {
        pressed_.reset(b);
    } else if (Joystick* j = joystick_at(p)) {
        dragging_.reset(j);
        j->drag_to(p);
    }
}

void Ui::pointer_move(Vec2 p) {
    if (Joystick* j = dragging_.get()) j->drag_to(p);
}

void Ui::pointer_up(Vec2 p) {
    if (Joystick* j = dragging_.get()) {
        j->release();
        dragging_.reset();
        return;
    }
    Button* b = pressed_.get();
    pressed_.reset();
    // A tap counts when the pointer is released over the control it went down on.
    if (b && b->rect().contains(p)) b->tap();
}

bool Ui::click(std::string_view name) {
    for (GameObject* o : engine_.objects()) {
        if (o->removed() || o->name() != name) continue;
        if (auto* b = o->get<Button>()) return b->tap();
    }
    return false;
}

void Ui::hold_direction(Direction d, int key, bool down) {
    if (key < 0 || key > 1) return;
    held_[static_cast<int>(d)][key] = down;
    combine_keys_and_pad();
}

void Ui::set_pad_axes(Vec2 axes) {
    pad_axes_ = axes;
    combine_keys_and_pad();
}

void Ui::release_all_keys() {
    for (auto& keys : held_) keys[0] = keys[1] = false;
    pad_axes_ = {};
    combine_keys_and_pad();
}

void Ui::combine_keys_and_pad() {
    auto held = [&](Direction d) { return held_[static_cast<int>(d)][0] || held_[static_cast<int>(d)][1]; };
    bool any = held(Direction::left) || held(Direction::right) || held(Direction::up) || held(Direction::down);
    float x = float(held(Direction::right)) - float(held(Direction::left));
    float y = float(held(Direction::up)) - float(held(Direction::down));
    key_axes_ = any ? Vec2{x, y} : pad_axes_;
}

void Ui::key_down(std::string_view key_name) {
    auto same = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    };
    for (KeyShortcut* k : engine_.find_all<KeyShortcut>()) {
        if (!same(k->key, key_name)) continue;
        if (GameObject* target = k->toggles.get()) target->set_active(!target->active_self());
    }
}

void Ui::apply_input() {
    Vec2 axes = (scripted_axes_.x != 0 || scripted_axes_.y != 0) ? scripted_axes_ : key_axes_;
    Joystick* dragged = dragging_.get();
    engine_.for_each<Joystick>([&](Joystick& j) {
        if (&j != dragged) j.hold(axes);
    });
}

void Ui::forget_removed() {
    if (!dragging_) dragging_.reset();
    if (!pressed_) pressed_.reset();
}

}  // namespace dawn
