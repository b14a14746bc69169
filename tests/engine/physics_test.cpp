#include "engine/physics.hpp"

#include <gtest/gtest.h>

#include "support/probe.hpp"

using namespace dawn;
using dawn::test::Journal;
using dawn::test::Probe;

// A dynamic body at the origin with a unit box.
GameObject& moving_box(Engine& e, const char* name) {
    GameObject& o = e.create(name);
    o.add<RigidBody2D>();
    o.add<Collider2D>().size = {1, 1};
    return o;
}

// A player body at the origin and a sensor zone at (5, 0) that journals what it hears.
void player_and_zone(Engine& e, Journal& j) {
    moving_box(e, "player").set_tag("Player");
    GameObject& zone = e.create("zone");
    zone.set_tag("Zone");
    zone.set_position({5, 0});
    Collider2D& c = zone.add<Collider2D>();
    c.size = {2, 2};
    c.is_trigger = true;
    zone.add<Probe>(j);
}

TEST(Physics, SensorReportsEnterAndExitWithTheOtherTag) {
    Journal j;  // outlives the engine
    Engine engine;
    engine.register_scene(0, "map", [&](Engine& e) { player_and_zone(e, j); });
    engine.load_scene_now(0);
    engine.frame(test::kFrame);
    j.take();
    auto* body = engine.find_object("player")->get<RigidBody2D>();
    body->set_velocity({10, 0});
    for (int i = 0; i < 60 && j.calls.empty(); ++i) engine.frame(test::kFrame);
    ASSERT_EQ(j.take(), (std::vector<std::string>{"zone.enter:Player"}));
    EXPECT_GT(engine.find_object("player")->position().x, 3.0f) << "the body moves its object";
    for (int i = 0; i < 120 && j.calls.empty(); ++i) engine.frame(test::kFrame);
    EXPECT_EQ(j.take(), (std::vector<std::string>{"zone.exit:Player"}));
}

// A teleported body that had come to rest, and so slept, arrived on a sensor unheard.
TEST(Physics, ARestingBodyMovedOntoASensorIsHeard) {
    Journal j;
    Engine engine;
    engine.register_scene(0, "map", [&](Engine& e) { player_and_zone(e, j); });
    engine.load_scene_now(0);
    for (int i = 0; i < 120; ++i) engine.frame(test::kFrame);  // two seconds at rest: asleep
    j.take();
    auto* body = engine.find_object("player")->get<RigidBody2D>();
    body->move_to({5, 0});
    engine.frame(Time::kFixedStep);
    EXPECT_EQ(j.take(), (std::vector<std::string>{"zone.enter:Player"}));
    body->move_to({-5, 0});
    engine.frame(Time::kFixedStep);
    EXPECT_EQ(j.take(), (std::vector<std::string>{"zone.exit:Player"}));
}

// While every body sleeps the world is not stepped: a sensor moved meanwhile is where its
// object is once a body wakes, not where it was.
TEST(Physics, ASensorMovedWhileEverythingSleptIsFoundWhereItsObjectIs) {
    Journal j;
    Engine engine;
    engine.register_scene(0, "map", [&](Engine& e) { player_and_zone(e, j); });
    engine.load_scene_now(0);
    for (int i = 0; i < 120; ++i) engine.frame(test::kFrame);  // asleep
    engine.find_object("zone")->set_position({-5, 0});
    for (int i = 0; i < 10; ++i) engine.frame(test::kFrame);
    j.take();
    GameObject* player = engine.find_object("player");
    player->get<RigidBody2D>()->set_velocity({10, 0});
    for (int i = 0; i < 60; ++i) engine.frame(test::kFrame);
    EXPECT_GT(player->position().x, 8);
    EXPECT_EQ(j.take(), std::vector<std::string>{}) << "nothing is left where the zone was";
    player->get<RigidBody2D>()->set_velocity({-10, 0});
    for (int i = 0; i < 120 && j.calls.empty(); ++i) engine.frame(test::kFrame);
    EXPECT_EQ(j.take(), (std::vector<std::string>{"zone.enter:Player"}));
    EXPECT_LT(player->position().x, -3);
}

TEST(Physics, WallsStopBodiesAndStepsFollowTheTimeScale) {
    Engine engine;
    engine.register_scene(0, "map", [](Engine& e) {
        moving_box(e, "player");
        GameObject& wall = e.create("wall");
        wall.set_position({3, 0});
        wall.add<Collider2D>().size = {1, 10};
    });
    engine.load_scene_now(0);
    GameObject* p = engine.find_object("player");
    p->get<RigidBody2D>()->set_velocity({5, 0});
    for (int i = 0; i < 120; ++i) {
        p->get<RigidBody2D>()->set_velocity({5, 0});
        engine.frame(test::kFrame);
    }
    EXPECT_LT(p->position().x, 2.01f);
    EXPECT_GT(p->position().x, 1.9f);

    // At time scale 2 one real second runs 100 steps of 0.02 s.
    struct Counter : Behaviour {
        int steps = 0;
        void fixed_update() override { ++steps; }
    };
    Counter& c = engine.create("counter").add<Counter>();
    engine.frame(0.01f);  // starts it
    c.steps = 0;
    engine.set_time_scale(2);
    for (int i = 0; i < 100; ++i) engine.frame(0.01f);
    EXPECT_NEAR(c.steps, 100, 1);
}

// A map's walls are hundreds of colliders on one object: one static body holds them all (a
// body each made every step walk them), and it goes with the last of them.
TEST(Physics, CollidersOfOneObjectShareOneStaticBodyThatGoesWithTheLast) {
    Engine engine;
    engine.register_scene(0, "map", [](Engine& e) {
        moving_box(e, "player");
        GameObject& walls = e.create("walls");
        for (float x : {-3.0f, 3.0f}) {
            Collider2D& c = walls.add<Collider2D>();
            c.size = {1, 10};
            c.offset = {x, 0};
        }
    });
    engine.load_scene_now(0);
    GameObject* p = engine.find_object("player");
    GameObject* walls = engine.find_object("walls");
    auto walk = [&](float vx) {
        for (int i = 0; i < 60; ++i) {
            p->get<RigidBody2D>()->set_velocity({vx, 0});
            engine.frame(test::kFrame);
        }
        return p->position().x;
    };
    EXPECT_EQ(engine.physics().body_count(), 2u);
    EXPECT_NEAR(walk(5), 2, 0.02f) << "the wall at offset 3 stops the player";
    walls->set_active(false);
    EXPECT_EQ(engine.physics().body_count(), 1u) << "no empty body is left behind";
    EXPECT_GT(walk(5), 4) << "hidden walls stop nothing";
    walls->set_active(true);
    EXPECT_EQ(engine.physics().body_count(), 2u);
    EXPECT_NEAR(walk(-5), 4, 0.02f) << "shown again, the walls stop the player from the other side";
}

// Every static collider of the world sits on one body (Box2D's step walks every body), each
// where its own object stands, and a wall whose object moves stops bodies at its new place.
TEST(Physics, StaticCollidersOfManyObjectsShareOneBodyAndFollowTheirObjects) {
    Engine engine;
    engine.register_scene(0, "map", [](Engine& e) {
        moving_box(e, "player");
        for (float x : {-3.0f, 3.0f}) {
            GameObject& wall = e.create(x < 0 ? "left" : "right");
            wall.set_position({x, 0});
            wall.add<Collider2D>().size = {1, 10};
        }
    });
    engine.load_scene_now(0);
    GameObject* p = engine.find_object("player");
    auto walk = [&](float vx) {  // two seconds
        for (int i = 0; i < 120; ++i) {
            p->get<RigidBody2D>()->set_velocity({vx, 0});
            engine.frame(test::kFrame);
        }
        return p->position().x;
    };
    EXPECT_EQ(engine.physics().body_count(), 2u) << "the player's body and the one static body";
    EXPECT_NEAR(walk(-5), -2, 0.02f) << "the left wall stands at its object";
    engine.find_object("right")->set_position({6, 0});
    EXPECT_NEAR(walk(5), 5, 0.02f) << "the right wall moved with its object";
    engine.find_object("left")->set_active(false);
    EXPECT_EQ(engine.physics().body_count(), 2u) << "the right wall still holds the body";
    EXPECT_LT(walk(-5), -3) << "a hidden wall stops nothing";
}
