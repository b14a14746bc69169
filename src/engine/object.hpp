// Scene objects and their components.
//
// Life-cycle contract (the engine calls these; all on the main thread, all in game time):
//   awake()          once, when the object is first active in the hierarchy after creation
//   on_enable()      right after awake, and whenever the object becomes active again
//   start()          once, before the first frame in which the component is active
//   fixed_update()   every physics step (0.02 s of game time)
//   update()         every frame; use frame_time(), the scaled frame time
//   late_update()    every frame after sequences resumed (camera work)
//   on_disable()     when the object stops being active in the hierarchy
//   on_destroy()     when the object is swept at the end of the frame it was removed in
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.hpp"
#include "engine/objref.hpp"

namespace dawn {

class Engine;
class GameObject;
class Sequence;
class Component;

// A small number for every component type, handed out on first use: a component carries the
// number of its own type, and `get<T>` compares numbers instead of casting.
std::uint32_t next_component_type();
template <class T>
std::uint32_t component_type() {
    static const std::uint32_t id = next_component_type();
    return id;
}
// Whether a component whose own type is `concrete` is also a `wanted` (a base of it): `test`
// (a dynamic_cast) answers once per pair of types, a table after that.
bool learn_component_is(std::uint32_t concrete, std::uint32_t wanted, const Component& c,
                        bool (*test)(const Component&));
// What was learnt, per thread so without a lock: 0 not yet asked, 1 no, 2 yes.
inline thread_local std::vector<std::vector<unsigned char>> known_component_bases;
inline bool component_is(std::uint32_t concrete, std::uint32_t wanted, const Component& c,
                         bool (*test)(const Component&)) {
    const auto& rows = known_component_bases;
    if (concrete < rows.size() && wanted < rows[concrete].size())
        if (const unsigned char known = rows[concrete][wanted]) return known == 2;
    return learn_component_is(concrete, wanted, c, test);
}

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& object() const { return *object_; }
    Engine& engine() const;
    // True when the owner is active in the hierarchy and not removed.
    bool is_active() const;
    const std::shared_ptr<LifeToken>& life_token() const;

    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void fixed_update() {}
    virtual void update() {}
    virtual void late_update() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    // Sensor contacts; `other` is the other collider's object (read its tag).
    virtual void on_trigger_enter(GameObject& other) { (void)other; }
    virtual void on_trigger_exit(GameObject& other) { (void)other; }

    // Timed sequences tied to this component: started at once up to their first wait,
    // resumed once per frame after update, ended by stop_all_sequences, deactivation or removal.
    void start_sequence(Sequence sequence);
    void stop_all_sequences();

    float frame_time() const;

  private:
    friend class GameObject;
    friend class Engine;
    static constexpr unsigned char kFixedPhase = 1, kUpdatePhase = 2, kLatePhase = 4;
    GameObject* object_ = nullptr;
    std::uint32_t type_ = 0;    // component_type of its own type
    unsigned char phases_ = 0;  // the per-frame calls it overrides
    bool awoken_ = false;
    bool started_ = false;
    bool enabled_ = false;  // on_enable called and on_disable not yet
    bool start_queued_ = false;
};

// The game's behaviours derive from this; it is a component with the life-cycle calls.
class Behaviour : public Component {};

class GameObject {
  public:
    GameObject(Engine& engine, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    // Activity.
    bool active_self() const { return active_; }
    bool active_in_hierarchy() const;
    void set_active(bool active);
    bool removed() const { return token_->removed; }
    // Its place in creation order among the engine's objects: a later object has a larger one.
    std::uint64_t creation_index() const { return creation_index_; }

    // Hierarchy. Children are kept in the order they were attached.
    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    void set_parent(GameObject* parent);

    // Transform: local values relative to the parent; world values combine the chain.
    Vec2 local_position() const { return local_position_; }
    void set_local_position(Vec2 p) {
        local_position_ = p;
        if (holds_static_body_) static_body_moved();
    }
    Vec2 local_scale() const { return local_scale_; }
    void set_local_scale(Vec2 s) {
        local_scale_ = s;
        if (holds_static_body_) static_body_moved();
    }
    Vec2 position() const;
    void set_position(Vec2 world);
    Vec2 world_scale() const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // Which per-frame calls the type overrides: the frame visits only those components.
        using Base = void (Component::*)();
        ref.phases_ = static_cast<unsigned char>(
            (std::is_same_v<decltype(&T::fixed_update), Base> ? 0 : Component::kFixedPhase) |
            (std::is_same_v<decltype(&T::update), Base> ? 0 : Component::kUpdatePhase) |
            (std::is_same_v<decltype(&T::late_update), Base> ? 0 : Component::kLatePhase));
        ref.type_ = component_type<T>();
        attach(std::move(owned));
        return ref;
    }
    // The first component that is a T (of type T or derived from it).
    template <class T>
    T* get() const {
        static_assert(std::is_base_of_v<Component, T>);
        const std::uint32_t wanted = component_type<T>();
        for (auto& c : components_) {
            if (c->type_ == wanted) return static_cast<T*>(c.get());
            if constexpr (!std::is_final_v<T>) {
                if (component_is(c->type_, wanted, *c,
                                 [](const Component& x) { return dynamic_cast<const T*>(&x) != nullptr; }))
                    return static_cast<T*>(c.get());
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    const std::shared_ptr<LifeToken>& life_token() const { return token_; }

  private:
    friend class Engine;
    friend class Physics;
    void attach(std::unique_ptr<Component> component);
    // Tells the physics that a static body may have to follow this object.
    void static_body_moved();
    void collect_subtree(std::vector<GameObject*>& out);

    Engine* engine_;
    std::uint64_t creation_index_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec2 local_position_;
    Vec2 local_scale_{1, 1};
    // The token outlives the components, which may still hand out references while they go.
    std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
    std::vector<std::unique_ptr<Component>> components_;
    bool kept_ = false;  // survives scene loads
    // This object or one below it has colliders on a static body (never cleared): a move of
    // it moves the body at the next physics step.
    bool holds_static_body_ = false;
    bool live_ = false;  // its build has finished: life-cycle steps run as state changes
};

}  // namespace dawn
