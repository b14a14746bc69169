// 2D physics through Box2D: bodies without gravity, static walls, sensors that report
// contacts as on_trigger_enter / on_trigger_exit on the main thread after each step.
// One world unit is one metre of Box2D.
#pragma once

#include <memory>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"

class b2World;
class b2Body;
class b2Fixture;
class b2Shape;

namespace dawn {

class Collider2D;

enum class BodyType { static_body, kinematic, dynamic };

// Moves its object: after each step the object's position follows the body.
class RigidBody2D final : public Component {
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
// RigidBody2D on its object the collider is a static one: it sits where its object is, on the
// one static body that every static collider of the world shares (a map's walls and trigger
// areas), and follows its object when that moves.
class Collider2D final : public Component {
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
    // A static collider's shape made again where its object now stands.
    void place_shape(b2Shape& placed);
    b2Fixture* fixture_ = nullptr;
    bool on_static_body_ = false;  // on the shared static body (no RigidBody2D)
    Vec2 placed_at_;               // there: the object's position its shape was made at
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
    // The static body of every collider without a RigidBody2D, at the world's origin, made on
    // first use (marking `holder` and those above it as holding static colliders) and destroyed
    // with its last fixture.
    b2Body* ground(GameObject& holder);
    void release_static_fixture(b2Fixture* fixture);
    // The static colliders whose objects moved take their new places.
    void follow_static_objects();
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Listener> listener_;
    std::vector<Contact> contacts_;
    b2Body* ground_ = nullptr;           // see ground()
    std::vector<b2Body*> rigid_bodies_;  // the bodies of RigidBody2D components
    bool statics_moved_ = false;         // see static_body_moved()
};

}  // namespace dawn
