#include "engine/physics.hpp"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/engine.hpp"

// Box2D times each step, and each island of it, with the system clock for a profile that
// nothing here reads; at 50 steps a game second, many a frame in fast runs, the clock reads
// were a tenth of a headless run. These stand in for its timer: a step reads no clock. The
// library calls its timer through the dynamic linker, so these definitions take its place,
// and a static build of Box2D leaves its own timer out.
b2Timer::b2Timer() = default;
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace dawn {

class Physics::Listener : public b2ContactListener {
  public:
    explicit Listener(Physics& p) : physics_(p) {}
    void BeginContact(b2Contact* c) override { record(c, true); }
    void EndContact(b2Contact* c) override { record(c, false); }

  private:
    void record(b2Contact* c, bool begin) {
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!fa->IsSensor() && !fb->IsSensor()) return;
        auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
        if (!a || !b) return;
        physics_.contacts_.push_back({ObjRef<Collider2D>(a), ObjRef<Collider2D>(b), begin});
    }
    Physics& physics_;
};

Physics::Physics()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), listener_(std::make_unique<Listener>(*this)) {
    world_->SetContactListener(listener_.get());
    // No force is ever applied (bodies move by velocity): clearing every body's forces at each
    // step would only walk the hundreds of static ones.
    world_->SetAutoClearForces(false);
}

Physics::~Physics() { world_->SetContactListener(nullptr); }

size_t Physics::body_count() const { return static_cast<size_t>(world_->GetBodyCount()); }
size_t Physics::contact_count() const { return static_cast<size_t>(world_->GetContactCount()); }

namespace {
b2Vec2 to_b2(Vec2 v) { return {v.x, v.y}; }
Vec2 from_b2(b2Vec2 v) { return {v.x, v.y}; }
}  // namespace

b2Body* Physics::ground(GameObject& holder) {
    if (!ground_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ground_ = world_->CreateBody(&def);
    }
    for (GameObject* o = &holder; o; o = o->parent_) o->holds_static_body_ = true;
    return ground_;
}

void Physics::release_static_fixture(b2Fixture* fixture) {
    ground_->DestroyFixture(fixture);
    if (ground_->GetFixtureList()) return;
    world_->DestroyBody(ground_);
    ground_ = nullptr;
}

void Physics::follow_static_objects() {
    if (!ground_) return;
    bool moved = false;
    for (b2Fixture* f = ground_->GetFixtureList(); f; f = f->GetNext()) {
        auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
        if (c->object().position() == c->placed_at_) continue;
        c->place_shape(*f->GetShape());
        moved = true;
    }
    // Setting the body where it is puts its fixtures' new shapes into the broad phase.
    if (moved) ground_->SetTransform(ground_->GetPosition(), 0);
}

void Physics::step(float seconds) {
    // Only an awake dynamic or kinematic body moves or begins a contact; static bodies moved
    // meanwhile catch up with their objects at the next step that runs.
    bool awake = std::any_of(rigid_bodies_.begin(), rigid_bodies_.end(),
                             [](b2Body* b) { return b->GetType() != b2_staticBody && b->IsAwake(); });
    if (awake) {
        // Bodies without dynamics take their objects' places at every step; the shared static
        // body's shapes take theirs after a move of an object that holds one (most steps move
        // none, and a map has hundreds).
        for (b2Body* b : rigid_bodies_) {
            auto* o = reinterpret_cast<GameObject*>(b->GetUserData().pointer);
            if (b->GetType() == b2_dynamicBody) continue;
            b2Vec2 p = to_b2(o->position());
            if (p != b->GetPosition()) b->SetTransform(p, 0);
        }
        if (statics_moved_) {
            follow_static_objects();
            statics_moved_ = false;
        }
        world_->Step(seconds, 8, 3);
    }
    for (b2Body* b : rigid_bodies_) {
        auto* o = reinterpret_cast<GameObject*>(b->GetUserData().pointer);
        if (b->GetType() == b2_dynamicBody) o->set_position(from_b2(b->GetPosition()));
    }
    dispatch();
}

void Physics::dispatch() {
    auto contacts = std::move(contacts_);
    contacts_.clear();
    for (auto& c : contacts) {
        Collider2D* a = c.a.get();
        Collider2D* b = c.b.get();
        if (!a || !b) continue;
        // Every active component on each side hears of the other object.
        auto tell = [&](Collider2D* self, Collider2D* other) {
            GameObject& o = self->object();
            if (!o.active_in_hierarchy()) return;
            for (size_t i = 0; i < o.components().size(); ++i) {
                Component& comp = *o.components()[i];
                if (c.begin)
                    comp.on_trigger_enter(other->object());
                else
                    comp.on_trigger_exit(other->object());
            }
        };
        tell(a, b);
        if (c.a.get() && c.b.get()) tell(b, a);
    }
}

// ---------------------------------------------------------------- bodies

void RigidBody2D::create_body() {
    if (body_) return;
    b2BodyDef def;
    def.type = type == BodyType::dynamic     ? b2_dynamicBody
               : type == BodyType::kinematic ? b2_kinematicBody
                                             : b2_staticBody;
    def.position = to_b2(object().position());
    def.fixedRotation = fixed_rotation;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&object());
    body_ = engine().physics().world().CreateBody(&def);
    engine().physics().rigid_bodies_.push_back(body_);
    // Colliders that came first move onto this body.
    for (auto& c : object().components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->fixture_) {
            col->destroy_fixture();
            col->create_fixture();
        }
}

void RigidBody2D::on_enable() { create_body(); }

void RigidBody2D::on_disable() {
    if (!body_) return;
    for (auto& c : object().components())
        if (auto* col = dynamic_cast<Collider2D*>(c.get()); col && col->fixture_ && !col->on_static_body_)
            col->fixture_ = nullptr;  // goes with the body
    std::erase(engine().physics().rigid_bodies_, body_);
    engine().physics().world().DestroyBody(body_);
    body_ = nullptr;
}

RigidBody2D::~RigidBody2D() {
    if (body_) on_disable();
}

Vec2 RigidBody2D::velocity() const { return body_ ? from_b2(body_->GetLinearVelocity()) : Vec2{}; }

void RigidBody2D::set_velocity(Vec2 v) {
    if (body_) body_->SetLinearVelocity(to_b2(v));
}

void RigidBody2D::move_to(Vec2 p) {
    object().set_position(p);
    if (!body_) return;
    body_->SetTransform(to_b2(p), 0);
    // A resting body sleeps, and Box2D reports no contacts for a sleeping body: without this
    // a teleported player would arrive on a sensor unheard.
    body_->SetAwake(true);
}

namespace {
// The shape of a collider around `origin` in its body's frame: a box or a disc, scaled with
// its object.
struct ColliderShape {
    b2PolygonShape box;
    b2CircleShape circle;
};

b2Shape& make_shape(ColliderShape& out, const Collider2D& c, Vec2 origin) {
    Vec2 scale = c.object().world_scale();
    Vec2 centre = origin + c.offset * scale;
    if (c.shape == Collider2D::Shape::box) {
        out.box.SetAsBox(std::max(0.001f, c.size.x * std::fabs(scale.x) / 2),
                         std::max(0.001f, c.size.y * std::fabs(scale.y) / 2), to_b2(centre), 0);
        return out.box;
    }
    out.circle.m_radius = std::max(0.001f, c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    out.circle.m_p = to_b2(centre);
    return out.circle;
}
}  // namespace

void Collider2D::place_shape(b2Shape& placed) {
    placed_at_ = object().position();
    ColliderShape made;
    b2Shape& now = make_shape(made, *this, placed_at_);
    if (placed.GetType() == b2Shape::e_polygon && now.GetType() == b2Shape::e_polygon)
        static_cast<b2PolygonShape&>(placed) = made.box;
    else if (placed.GetType() == b2Shape::e_circle && now.GetType() == b2Shape::e_circle)
        static_cast<b2CircleShape&>(placed) = made.circle;
}

void Collider2D::create_fixture() {
    if (fixture_) return;
    b2Body* body = nullptr;
    auto* rb = object().get<RigidBody2D>();
    Vec2 origin;  // where the shape's object stands in its body's frame
    if (rb && rb->body_) {
        body = rb->body_;
    } else if (rb && rb->is_active()) {
        return;  // the body creates its fixtures when it is enabled
    } else {
        // Static colliders of every object share one body at the world's origin: Box2D's step
        // walks every body several times, and a map has hundreds of walls and trigger areas.
        body = engine().physics().ground(object());
        on_static_body_ = true;
        placed_at_ = origin = object().position();
    }
    b2FixtureDef fd;
    ColliderShape made;
    fd.shape = &make_shape(made, *this, origin);
    fd.isSensor = is_trigger;
    fd.density = 1;
    fd.friction = 0;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(this);
    fixture_ = body->CreateFixture(&fd);
}

void Collider2D::destroy_fixture() {
    if (fixture_ && on_static_body_)
        engine().physics().release_static_fixture(fixture_);
    else if (fixture_)
        fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    on_static_body_ = false;
}

void Collider2D::on_enable() { create_fixture(); }
void Collider2D::on_disable() { destroy_fixture(); }
Collider2D::~Collider2D() {
    if (fixture_) destroy_fixture();
}

}  // namespace dawn
