// 2D physics through Box2D: bodies without gravity, static walls, sensors that report
// contacts as on_trigger_enter / on_trigger_exit on the main thread after each step.
// One world unit is one metre of Box2D.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

class b2World;
class b2Body;
class b2Fixture;

namespace dawn {

class Collider2D;

enum class BodyType { static_body, kinematic, dynamic };

// Moves its object: after each step the object's position follows the body.
class RigidBody2D : public Component {
  public:
    BodyType type = BodyType::dynamic;
    bool fixed_rotation = true;

    Vec2 velocity() const;
    void set_velocity(Vec2 v);
    // Moves body and object at once (teleport).
    void move_to(Vec2 p);

    void on_enable() override;
    void on_disable() override;
    ~RigidBody2D() override;

    b2Body* body() const { return body_; }

  private:
    friend class Physics;
    friend class Collider2D;
    void create_body();
    b2Body* body_ = nullptr;
};

// A box or circle shape; a sensor reports overlaps instead of colliding. Without a
// RigidBody2D on its object the collider sits on the object's static body, which follows the
// object: all such colliders of one object (a map's walls) share that one body.
class Collider2D : public Component {
  public:
    enum class Shape { box, circle };
    Shape shape = Shape::box;
    Vec2 size{1, 1};      // box width and height
    float radius = 0.5f;  // circle
    Vec2 offset;
    bool is_trigger = false;

    void on_enable() override;
    void on_disable() override;
    ~Collider2D() override;

  private:
    friend class Physics;
    friend class RigidBody2D;
    void create_fixture();
    void destroy_fixture();
    b2Fixture* fixture_ = nullptr;
    bool on_static_body_ = false;  // on its object's shared static body (no RigidBody2D)
};

class Physics {
  public:
    Physics();
    ~Physics();

    // One fixed step: bodies without dynamics take their objects' positions, Box2D steps,
    // dynamic objects take their bodies' positions, then trigger callbacks run. While every
    // RigidBody2D's body is asleep or static nothing can move or touch, and Box2D is not
    // stepped (a sleeping world costs nothing, however many walls and sensors it has).
    void step(float seconds);
    b2World& world() { return *world_; }
    size_t body_count() const;
    size_t contact_count() const;
    // An object that holds a static body, or one above it, moved: the static bodies take
    // their objects' places at the next step (until then no step needs to look).
    void static_body_moved() { statics_moved_ = true; }

  private:
    friend class Collider2D;
    friend class RigidBody2D;
    class Listener;
    struct Contact {
        ObjRef<Collider2D> a, b;
        bool begin;
    };
    void dispatch();
    // The static body of an object's colliders without a RigidBody2D, made on first use and
    // destroyed with its last fixture.
    b2Body* static_body(GameObject& object);
    void release_static_body(b2Fixture* fixture);
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Contact> contacts_;
    std::unordered_map<const GameObject*, b2Body*> static_bodies_;
    std::vector<b2Body*> rigid_bodies_;  // the bodies of RigidBody2D components
    bool statics_moved_ = false;         // see static_body_moved()
};

}  // namespace dawn
