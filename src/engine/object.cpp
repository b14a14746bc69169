/*
 * Connects scene objects and their components to the engine. Components reach sequences and frame
 * time through their owner, so those calls need an attached component. World position and scale
 * are not stored: they are computed from the parent chain at each call, and world-space writes are
 * converted back to local values. Activation changes and new components are passed on to the
 * engine.
 */
#include "engine/object.hpp"

#include <algorithm>
#include <atomic>

#include "engine/check.hpp"
#include "engine/engine.hpp"
#include "engine/physics.hpp"
#include "engine/sequence.hpp"

namespace dawn {

Engine& Component::engine() const { return object_->engine(); }

bool Component::is_active() const { return object_ && !object_->removed() && object_->active_in_hierarchy(); }

const std::shared_ptr<LifeToken>& Component::life_token() const { return object_->life_token(); }

void Component::start_sequence(Sequence sequence) { engine().sequences().start(this, std::move(sequence)); }

void Component::stop_all_sequences() { engine().sequences().stop_for(this); }

float Component::frame_time() const { return engine().frame_time(); }

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), creation_index_(engine.next_creation_index()), name_(std::move(name)) {}

// References keep the token: an object that goes without being removed (its engine ends)
// tests absent from now on, while its components go too.
GameObject::~GameObject() { token_->removed = true; }

bool GameObject::active_in_hierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void GameObject::set_active(bool active) {
    if (active_ == active) return;
    // Read before the flag changes, since the old state cannot be worked out afterwards; under an
    // inactive parent it is false either way.
    bool was = active_in_hierarchy();
    active_ = active;
    engine_->on_activation_changed(*this, was);
}

void GameObject::set_parent(GameObject* parent) {
    if (parent_ == parent) return;
#if DAWN_CHECKS
    for (const GameObject* up = parent; up; up = up->parent_)
        DAWN_CHECK(up != this,
                   "set_parent() was given the object itself or one of its children, a loop in the "
                   "hierarchy; parent it to an object outside its own subtree.");
    DAWN_CHECK(!parent || &parent->engine() == &engine(),
               "set_parent() was given a parent of another engine; parent it within its own engine.");
#endif
    // Taken while the old parent still applies and restored last, so the object stays in place;
    // its local scale is kept, so its world scale may change.
    Vec2 world = position();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (holds_static_body_)
        for (GameObject* up = parent_; up; up = up->parent_) up->holds_static_body_ = true;
    set_position(world);
}

void GameObject::static_body_moved() { engine_->physics().static_body_moved(); }

Vec2 GameObject::world_scale() const {
    Vec2 s = local_scale_;
    for (const GameObject* o = parent_; o; o = o->parent_) s = s * o->local_scale_;
    return s;
}

Vec2 GameObject::position() const {
    if (!parent_) return local_position_;
    // A parent at (10, 0) with scale (2, 2) puts local (3, 1) at (16, 2).
    return parent_->position() + local_position_ * parent_->world_scale();
}

void GameObject::set_position(Vec2 world) {
    if (!parent_) {
        set_local_position(world);
        return;
    }
    Vec2 ps = parent_->world_scale();
    Vec2 rel = world - parent_->position();
    // Undoes position(): world x 16 under a parent at 10 with scale 2 gives local 3. An axis
    // scaled to zero gets 0 instead of a division by zero.
    set_local_position({ps.x != 0 ? rel.x / ps.x : 0, ps.y != 0 ? rel.y / ps.y : 0});
}

std::uint32_t next_component_type() {
    // Counting from 1 keeps 0 for a component whose type is not set.
    static std::atomic<std::uint32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

bool learn_component_is(std::uint32_t concrete, std::uint32_t wanted, const Component& c,
                        bool (*test)(const Component&)) {
    auto& rows = known_component_bases;
    if (concrete >= rows.size()) rows.resize(concrete + 1);
    // Bound only after the resize, which may move the rows.
    std::vector<unsigned char>& row = rows[concrete];
    if (wanted >= row.size()) row.resize(wanted + 1, 0);
    if (row[wanted] == 0) row[wanted] = test(c) ? 2 : 1;
    return row[wanted] == 2;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    // Taken before the move below empties the pointer.
    Component& c = *component;
    components_.push_back(std::move(component));
    engine_->on_attached(c);
}

void GameObject::collect_subtree(std::vector<GameObject*>& out) {
    // Parents come before their children; out is appended to, not cleared.
    out.push_back(this);
    for (auto* c : children_) c->collect_subtree(out);
}

}  // namespace dawn
