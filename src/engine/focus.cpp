#include "engine/focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn {

const std::vector<Button*>& KeyFocus::reachable() const {
    scratch_.clear();
    for (const ControlInfo& c : ui_.controls())
        if (auto* b = dynamic_cast<Button*>(c.control); b && reaches(*b)) scratch_.push_back(b);
    return scratch_;
}

// The hit test at the button's centre finds only a button drawn on a canvas, shown, and the
// first control of its object: the same as asking whether it is among reachable(), without a
// hit test for every other control.
bool KeyFocus::reaches(const Button& b) const {
    return (b.interactable || b.refused) && ui_.hit_at(b.rect().centre()).control == &b;
}

Button* KeyFocus::focused() const {
    Button* b = focused_.get();
    return b && reaches(*b) ? b : nullptr;
}

void KeyFocus::focus(Button* b) {
    const bool moved = b != focused_.get();
    focused_.reset(b);
    // Arriving on a control that cannot be used says why, as a tap on it would.
    if (moved && b && !b->interactable && b->refused) b->refused();
}

void KeyFocus::settle() {
    // Cheap while no such button is shown: the frame calls this every time.
    if (!ui_.first_focus_shown() || focused()) return;
    // Topmost first; only the few `first_focus` buttons take a hit test.
    const std::vector<ControlInfo> controls = ui_.controls();
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (auto* b = dynamic_cast<Button*>(it->control);
            b && b->first_focus && b->interactable && reaches(*b)) {
            focused_.reset(b);
            return;
        }
}

Button* KeyFocus::current() {
    settle();
    return focused();
}

void KeyFocus::step(bool forward) {
    Button* current = this->current();
    const auto& r = reachable();
    if (r.empty()) return;
    auto it = std::find(r.begin(), r.end(), current);
    if (it == r.end()) {
        focus(forward ? r.front() : r.back());
        return;
    }
    size_t i = size_t(it - r.begin());
    size_t n = r.size();
    focus(r[forward ? (i + 1) % n : (i + n - 1) % n]);
}

void KeyFocus::move(Direction d) {
    Button* current = this->current();
    const auto& r = reachable();
    if (r.empty()) return;
    if (!current) {
        focus(r.front());
        return;
    }
    Vec2 from = current->rect().centre();
    Vec2 way = d == Direction::left    ? Vec2{-1, 0}
               : d == Direction::right ? Vec2{1, 0}
               : d == Direction::up    ? Vec2{0, -1}
                                       : Vec2{0, 1};  // screen y grows downwards
    Button* best = nullptr;
    float best_cost = std::numeric_limits<float>::max();
    for (Button* b : r) {
        if (b == current) continue;
        Vec2 delta = b->rect().centre() - from;
        float along = delta.x * way.x + delta.y * way.y;
        if (along <= 0.5f) continue;
        float across = std::fabs(delta.x * way.y - delta.y * way.x);
        float cost = along + 2 * across;  // straight ahead wins over a nearer one off to the side
        if (cost < best_cost) {
            best_cost = cost;
            best = b;
        }
    }
    if (best) focus(best);
}

bool KeyFocus::press(Button& b) {
    Vec2 centre = b.rect().centre();
    ui_.pointer_down(centre);
    ui_.pointer_up(centre);
    return true;
}

bool KeyFocus::confirm() {
    Button* b = current();
    return b && press(*b);
}

bool KeyFocus::back() {
    const auto& r = reachable();
    for (auto it = r.rbegin(); it != r.rend(); ++it)
        if ((*it)->cancel) return press(**it);
    return false;
}

void KeyFocus::direction_key(Direction d, bool moves_focus) {
    if (joystick_reachable()) {
        walking_ = true;
        return;
    }
    if (moves_focus && !walking_) move(d);
}

bool KeyFocus::joystick_reachable() const {
    for (const ControlInfo& c : ui_.controls())
        if (dynamic_cast<Joystick*>(c.control) && ui_.hit_at(c.rect.centre()).control == c.control)
            return true;
    return false;
}

}  // namespace dawn
