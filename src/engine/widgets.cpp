/*
 * Turns pointer positions and held axes into widget values, runs what buttons and animation states
 * are bound to, and drives clips on the audio output. Pointer code reaches the widgets through Ui,
 * which hit-tests the same rectangles that the drag methods measure against. Button taps and
 * animation end events both go through the engine's operation registry, but a button resolves its
 * operation when bound and an animation event looks its up each time it fires. Animator and
 * AudioSource move on in update(), so a state's end or a late clip is noticed only there.
 */
#include "engine/widgets.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/engine.hpp"
#include "engine/log.hpp"

namespace dawn {

// The object's position is the centre, and the scale's sign is dropped so that a mirrored object
// keeps a positive size. Size 200 x 50 at (960, 540) with scale 2 gives a corner at (760, 490) and
// 400 x 100.
Rect screen_rect(const GameObject& o, Vec2 size) {
    Vec2 scale = o.world_scale();
    Vec2 s{size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    Vec2 c = o.position();
    return {c.x - s.x / 2, c.y - s.y / 2, s.x, s.y};
}

bool Button::bind(Component& target, std::string_view operation, const OpArg& arg) {
    const Registry& registry = engine().operations();
    const std::string_view type = registry.type_name(target);
    const Operation* op = registry.find(type, operation);
    OpArg value;
    if (!op || !coerce_arg(op->kind, arg, value)) {
        engine().log().log_error(
            "button " + object().name() + ": cannot bind " +
            (type.empty() ? std::string("an unregistered type") : std::string(type)) + "." +
            std::string(operation) +
            (op ? std::string(", which takes ") + arg_kind_name(op->kind) : std::string()));
        return false;
    }
    bindings.push_back({ObjRef<Component>(&target), op, std::move(value)});
    return true;
}

// True means the tap was accepted, even if some bound targets are gone by then. Listeners run
// before the bindings.
bool Button::tap() {
    if (!is_active()) return false;
    if (!interactable) {
        if (refused) refused();
        return false;
    }
    for (auto& l : listeners) l();
    const Registry& registry = engine().operations();
    // Bindings may change the list (a scene load, a rebind): invoke a copy.
    auto current = bindings;
    // The target is looked up just before each call, so one removed by an earlier binding is
    // skipped.
    for (const auto& b : current)
        if (Component* target = b.target.get()) registry.invoke(*b.op, *target, b.arg);
    return true;
}

std::vector<GameObject*> LayoutGroup::child_rectangles() const {
    std::vector<GameObject*> out;
    for (GameObject* c : object().children())
        if (!c->removed() && c->active_self()) out.push_back(c);
    return out;
}

// Sets both the child's extent and its position on one axis, leaving the other axis alone.
void LayoutGroup::set_child_along_axis(GameObject& child, int axis, float pos, float extent) {
    Rect r = rect();
    Vec2 scale = object().world_scale();
    // Child positions are centres, relative to the container's centre in local units.
    auto resize = [&](auto* w) {
        if (!w) return;
        if (axis == 0)
            w->size.x = extent;
        else
            w->size.y = extent;
    };
    resize(child.get<Image>());
    resize(child.get<Label>());
    resize(child.get<Button>());
    resize(child.get<LayoutGroup>());
    Vec2 local = child.local_position();
    if (axis == 0) {
        // The rectangle is already scaled, so dividing by the scale returns to local units; a zero
        // scale divides by 1 instead. A container 400 wide with pos 10 and extent 100 puts the
        // child's centre at -200 + 10 + 50 = -140.
        float left = -r.w / 2 / (scale.x != 0 ? scale.x : 1);
        local.x = left + pos + extent / 2;
    } else {
        float top = -r.h / 2 / (scale.y != 0 ? scale.y : 1);
        local.y = top + pos + extent / 2;
    }
    child.set_local_position(local);
}

namespace {
// A bar with no extent reads as 0 instead of dividing by zero.
float fraction(float at, float start, float extent) {
    return extent > 0 ? std::clamp((at - start) / extent, 0.0f, 1.0f) : 0.0f;
}
}  // namespace

void Slider::drag_to(Vec2 p) {
    Rect r = rect();
    value = min + (max - min) * fraction(p.x, r.x, r.w);
}

// The longer side picks the axis, and a square bar counts as vertical. With y 100 and height 400,
// a point at y 200 gives 1 - 0.25 = 0.75.
void Scrollbar::drag_to(Vec2 p) {
    Rect r = rect();
    // Vertical bars run bottom to top, as they are drawn.
    value = r.h >= r.w ? 1 - fraction(p.y, r.y, r.h) : fraction(p.x, r.x, r.w);
}

Vec2 Joystick::handle_offset() const {
    return {axes_.x * size.x / 2 * handle_range, -axes_.y * size.y / 2 * handle_range};
}

namespace {

// In double, NaN read as 0 and infinities as the largest float, so that no input squares to
// infinity: anything longer than 1 becomes the unit vector of its direction. `length` is the
// input's length.
Vec2 at_most_unit(double x, double y, double& length) {
    auto tame = [](double v) {
        return std::isnan(v) ? 0.0 : std::clamp(v, -double(FLT_MAX), double(FLT_MAX));
    };
    x = tame(x);
    y = tame(y);
    // Measured before shortening, so drag_to can hold the true distance against dead_zone: (3, 4)
    // gives length 5 and the vector (0.6, 0.8).
    length = std::hypot(x, y);
    if (length > 1) {
        x /= length;
        y /= length;
    }
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

Rect Joystick::rect() const {
    Rect r = screen_rect(object(), size);
    return {r.x + float_offset_.x, r.y + float_offset_.y, r.w, r.h};
}

void Joystick::press_at(Vec2 p) {
    if (floating()) {
        const Rect home = screen_rect(object(), size);
        const Rect& a = catch_area;
        // The base's centre as near the finger as keeps the base inside the area.
        auto keep = [](float v, float low, float high) {
            return low <= high ? std::clamp(v, low, high) : (low + high) / 2;
        };
        const Vec2 centre{keep(p.x, a.x + home.w / 2, a.x + a.w - home.w / 2),
                          keep(p.y, a.y + home.h / 2, a.y + a.h - home.h / 2)};
        // Must be set before drag_to, which measures from rect() and so from the shifted base.
        // With a base 300 wide and an area from x 0 to 960, a press at x 40 puts the centre at
        // 150, and the drag starts with the stick already pushed left.
        float_offset_ = centre - home.centre();
    }
    drag_to(p);
}

void Joystick::drag_to(Vec2 p) {
    Rect r = rect();
    Vec2 c = r.centre();
    // The floor keeps a handle_range of 0 from making the divisor zero.
    double rx = r.w / 2 * std::max(handle_range, 0.001f);
    double ry = r.h / 2 * std::max(handle_range, 0.001f);
    double len;
    Vec2 a =
        at_most_unit((double(p.x) - c.x) / rx, -(double(p.y) - c.y) / ry, len);  // screen y down, axis up
    if (len < dead_zone) a = {};
    axes_ = a;
    held_ = true;
}

// Ui calls this each frame on sticks no pointer drags, so zero axes also clear held_. Keys for
// right and up, (1, 1), become about (0.71, 0.71); dead_zone is not applied here.
void Joystick::hold(Vec2 a) {
    double len;
    axes_ = at_most_unit(a.x, a.y, len);
    held_ = axes_.x != 0 || axes_.y != 0;
}

void Joystick::release() {
    axes_ = {};
    float_offset_ = {};
    held_ = false;
}

const Animator::State* Animator::state(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Playing the current state again restarts it. A name with no matching state is still stored, and
// update() then does nothing.
void Animator::play(const std::string& name) {
    current_ = name;
    time_ = 0;
    ++plays_;
}

void Animator::set_bool(const std::string& name, bool value) {
    for (auto& [n, v] : bools_)
        if (n == name) {
            v = value;
            return;
        }
    bools_.emplace_back(name, value);
}

bool Animator::get_bool(const std::string& name) const {
    for (const auto& [n, v] : bools_)
        if (n == name) return v;
    return false;
}

void Animator::on_enable() {
    // Showing an object again plays its animation from the start.
    if (!default_state.empty()) play(default_state);
}

void Animator::update() {
    const State* s = state(current_);
    if (!s) return;
    float before = time_;
    time_ += frame_time();
    // True only in the frame that crosses the end, so a state that holds fires its event once.
    if (before < s->seconds && time_ >= s->seconds) {
        // Copied because the event's operation may play another state or change the list that s
        // points into.
        std::string event = s->end_event;
        std::string next = s->next;
        // Keeps the overshoot: a 0.5 s loop reaching 0.52 goes on from 0.02.
        if (s->loop) time_ = std::fmod(time_, std::max(s->seconds, 1e-4f));
        if (!event.empty()) {
            auto dot = event.find('.');
            Engine& e = engine();
            const Operation* op = dot == std::string::npos
                                      ? nullptr
                                      : e.operations().find(event.substr(0, dot), event.substr(dot + 1));
            bool done = false;
            if (op)
                for (auto& c : object().components())
                    if (e.operations().type_name(*c) == op->type) {
                        // Only the first component of the operation's type is tried; a failed call
                        // is logged like a missing target.
                        done = e.operations().invoke(*op, *c, {});
                        break;
                    }
            if (!done) e.log().log_error("animation event " + event + " has no target on " + object().name());
        }
        // The event may have hidden the object, and then the next state is not started.
        if (!next.empty() && is_active()) play(next);
    }
}

void AudioSource::set_volume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    AudioOutput& out = engine().audio();
    if (voice_ >= 0) out.set_volume(voice_, volume_);
    // A volume change reaches effects that are still sounding too.
    std::erase_if(shots_, [&](const Shot& s) { return !out.playing(s.voice); });
    // Each shot keeps its own scale, so volume 0.5 and scale 0.8 give 0.4.
    for (const Shot& s : shots_) out.set_volume(s.voice, std::clamp(volume_ * s.scale, 0.0f, 1.0f));
}

// Restarts the clip if it is already sounding. A negative voice_ means there is none.
void AudioSource::play() {
    AudioOutput& out = engine().audio();
    if (voice_ >= 0) out.stop(voice_);
    voice_ = -1;
    waiting_ = clip && !clip->ready();
    if (clip && !waiting_) voice_ = out.play(clip, volume_, loop);
}

void AudioSource::update() {
    if (waiting_ && clip && clip->ready()) play();
}

// Also cancels a start still waiting for its clip. One-shots are left to sound, even when
// on_disable calls this.
void AudioSource::stop() {
    if (voice_ >= 0) engine().audio().stop(voice_);
    voice_ = -1;
    waiting_ = false;
}

bool AudioSource::is_playing() const { return waiting_ || (voice_ >= 0 && engine().audio().playing(voice_)); }

void AudioSource::play_one_shot(const ClipRef& c, float scale) {
    if (!c || !c->ready()) return;
    AudioOutput& out = engine().audio();
    // Drops finished voices before adding one, so the list does not grow with every effect played.
    std::erase_if(shots_, [&](const Shot& s) { return !out.playing(s.voice); });
    int voice = out.play(c, std::clamp(volume_ * scale, 0.0f, 1.0f), false);
    if (voice >= 0) shots_.push_back({voice, scale});
}

}  // namespace dawn
