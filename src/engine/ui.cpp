#include "engine/ui.hpp"

#include <algorithm>
#include <cctype>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"

namespace dawn {

namespace {

bool under_canvas(const GameObject& o) {
    for (const GameObject* p = &o; p; p = p->parent())
        if (p->get<Canvas>()) return true;
    return false;
}

// The control of an object and its kind, or none.
ControlInfo control_of(const GameObject& o) {
    ControlInfo info;
    info.object = &o;
    if (auto* b = o.get<Button>()) {
        info = {&o, b, "button", b->rect(), b->interactable};
    } else if (auto* j = o.get<Joystick>()) {
        info = {&o, j, "joystick", j->hit_rect(), true};
    } else if (auto* s = o.get<Slider>()) {
        info = {&o, s, "slider", s->rect(), s->interactable};
    } else if (auto* bar = o.get<Scrollbar>()) {
        info = {&o, bar, "scrollbar", bar->rect(), bar->interactable};
    }
    return info;
}

void drag_bar(Component* c, Vec2 p) {
    if (auto* s = dynamic_cast<Slider*>(c))
        s->drag_to(p);
    else if (auto* bar = dynamic_cast<Scrollbar*>(c))
        bar->drag_to(p);
}

bool same_key(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

void Ui::collect_canvases() const {
    // The canvases from the engine's list of them, not a look at every object: the hit test
    // runs every frame for the keyboard's focus, and a map holds thousands of objects.
    canvases_.clear();
    engine_.for_each<Canvas>([&](const Canvas& c) {
        const GameObject& o = c.object();
        if (o.get<Canvas>() != &c || !o.active_in_hierarchy()) return;  // an object counts once
        if (o.parent() && under_canvas(*o.parent())) return;            // drawn with its parent's tree
        canvases_.push_back(&o);
    });
    std::sort(canvases_.begin(), canvases_.end(), [](const GameObject* a, const GameObject* b) {
        int oa = a->get<Canvas>()->order, ob = b->get<Canvas>()->order;
        return oa != ob ? oa < ob : a->creation_index() < b->creation_index();
    });
}

// Calls f for every object drawn on a canvas, in the order the front end draws them: root
// canvases by order then creation, each tree depth first with parents before children.
template <class F>
void Ui::each_drawn(F&& f) const {
    collect_canvases();
    auto walk = [&](auto& self, const GameObject& o) -> void {
        if (o.removed() || !o.active_self()) return;
        f(o);
        for (const GameObject* child : o.children()) self(self, *child);
    };
    for (const GameObject* c : canvases_) walk(walk, *c);
}

// The same objects from the last drawn back to the first, until f says it found what it
// looked for: the reverse of each_drawn's order (a tree's later children, each with its
// subtree, before the earlier ones, and all of them before their parent).
template <class F>
bool Ui::each_drawn_backwards(F&& f) const {
    collect_canvases();
    auto walk = [&](auto& self, const GameObject& o) -> bool {
        if (o.removed() || !o.active_self()) return false;
        const auto& children = o.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            if (self(self, **it)) return true;
        return f(o);
    };
    for (auto it = canvases_.rbegin(); it != canvases_.rend(); ++it)
        if (walk(walk, **it)) return true;
    return false;
}

Hit Ui::hit_at(Vec2 p) const {
    // The topmost object that takes input there: the first found from the top down.
    Hit hit;
    each_drawn_backwards([&](const GameObject& o) {
        ControlInfo c = control_of(o);
        if (c.control) {
            if (!c.rect.contains(p)) return false;
            hit = {const_cast<GameObject*>(&o), c.control};
            return true;
        }
        if (auto* image = o.get<Image>(); image && image->catch_input && image->rect().contains(p)) {
            hit = {const_cast<GameObject*>(&o), nullptr};
            return true;
        }
        return false;
    });
    return hit;
}

Button* Ui::button_at(Vec2 p) const { return dynamic_cast<Button*>(hit_at(p).control); }

Joystick* Ui::joystick_at(Vec2 p) const { return dynamic_cast<Joystick*>(hit_at(p).control); }

std::vector<ControlInfo> Ui::controls() const {
    std::vector<ControlInfo> out;
    each_drawn([&](const GameObject& o) {
        if (ControlInfo c = control_of(o); c.control) out.push_back(c);
    });
    return out;
}

void Ui::pointer_down(Vec2 p) { press(p, hit_at(p)); }

void Ui::press(Vec2 p, const Hit& hit) {
    if (auto* b = dynamic_cast<Button*>(hit.control)) {
        pressed_.reset(b);
    } else if (auto* j = dynamic_cast<Joystick*>(hit.control)) {
        dragging_.reset(j);
        j->press_at(p);
    } else if (hit.control && control_of(*hit.object).interactable) {
        dragging_bar_.reset(hit.control);
        drag_bar(hit.control, p);
    }
}

void Ui::pointer_move(Vec2 p) {
    if (Joystick* j = dragging_.get()) j->drag_to(p);
    if (Component* bar = dragging_bar_.get()) drag_bar(bar, p);
}

void Ui::pointer_up(Vec2 p) { release(p, nullptr); }

void Ui::release(Vec2 p, const Hit* known) {
    dragging_bar_.reset();
    if (Joystick* j = dragging_.get()) {
        j->release();
        dragging_.reset();
        return;
    }
    Button* b = pressed_.get();
    pressed_.reset();
    // A tap counts when the pointer is released over the control it went down on, and that
    // control is still the topmost there (a panel that opened meanwhile takes it).
    if (b && (known ? known->control : hit_at(p).control) == b) b->tap();
}

void Ui::pointer_hover(Vec2 p) {
    Button* b = button_at(p);
    hovered_.reset(b && b->interactable ? b : nullptr);
}

const Button* Ui::hovered() const {
    const Button* b = hovered_.get();
    // A button that went away, or could no longer be pressed, shows no hover.
    return b && b->interactable && b->object().active_in_hierarchy() ? b : nullptr;
}

ClickResult Ui::click_named(std::string_view name) {
    using Outcome = ClickResult::Outcome;
    // The first shown control of that name, else the first hidden one (to say it is hidden).
    const GameObject* found = nullptr;
    for (const GameObject* o : engine_.objects()) {
        if (o->name() != name || o->removed() || !control_of(*o).control) continue;
        if (!found) found = o;
        if (o->active_in_hierarchy()) {
            found = o;
            break;
        }
    }
    if (!found) return {Outcome::no_control, {}};
    ControlInfo c = control_of(*found);
    if (!found->active_in_hierarchy() || !under_canvas(*found)) return {Outcome::hidden, {}};
    if (!c.interactable) return {Outcome::not_interactable, {}};
    Vec2 centre = c.rect.centre();
    Hit hit = hit_at(centre);
    if (hit.control != c.control) return {Outcome::covered, hit.object ? hit.object->name() : std::string()};
    // Down and up at once: nothing runs between them, so both find this same hit.
    press(centre, hit);
    release(centre, &hit);
    return {Outcome::pressed, {}};
}

void Ui::hold_direction(Direction d, int key, bool down) {
    if (key < 0 || key > 1) return;
    held_[static_cast<int>(d)][key] = down;
    combine_keys_and_pad();
    if (!down && !any_direction_held()) focus_.direction_keys_released();
}

bool Ui::any_direction_held() const {
    for (const auto& keys : held_)
        if (keys[0] || keys[1]) return true;
    return false;
}

void Ui::set_pad_axes(Vec2 axes) {
    pad_axes_ = axes;
    combine_keys_and_pad();
}

void Ui::release_all_keys() {
    for (auto& keys : held_) keys[0] = keys[1] = false;
    pad_axes_ = {};
    combine_keys_and_pad();
    focus_.direction_keys_released();
}

void Ui::combine_keys_and_pad() {
    auto held = [&](Direction d) { return held_[static_cast<int>(d)][0] || held_[static_cast<int>(d)][1]; };
    bool any =
        held(Direction::left) || held(Direction::right) || held(Direction::up) || held(Direction::down);
    float x = float(held(Direction::right)) - float(held(Direction::left));
    float y = float(held(Direction::up)) - float(held(Direction::down));
    key_axes_ = any ? Vec2{x, y} : pad_axes_;
}

void Ui::key_down(std::string_view key_name) {
    for (KeyShortcut* k : engine_.find_all<KeyShortcut>()) {
        if (!same_key(k->key, key_name)) continue;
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

bool Ui::first_focus_shown() const {
    bool shown = false;
    engine_.for_each<Button>([&shown](Button& b) {
        if (b.first_focus && b.interactable && b.object().active_in_hierarchy()) shown = true;
    });
    return shown;
}

void Ui::forget_removed() {
    if (!dragging_) dragging_.reset();
    if (!dragging_bar_) dragging_bar_.reset();
    if (!pressed_) pressed_.reset();
    if (!hovered_) hovered_.reset();
}

}  // namespace dawn
