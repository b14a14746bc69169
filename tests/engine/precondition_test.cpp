// The engine's precondition checks stop a call that would corrupt its state, and say what to
// do instead. They are on in debug and sanitizer builds only.
#include <gtest/gtest.h>

#include "engine/engine.hpp"

namespace dawn {
namespace {

#if DAWN_CHECKS
// Calls frame() from within an update, which would walk the same objects again in the middle of
// the outer walk.
struct Recurse : Behaviour {
    void update() override { engine().frame(1.f / 60); }
};
// Asks for an immediate load from an update, while the objects the load would replace are still
// being run.
struct LoadNow : Behaviour {
    void update() override { engine().load_scene_now(0); }
};
#endif

TEST(PreconditionDeathTest, EachWrongCallStopsNamingItsFix) {
#if !DAWN_CHECKS
    GTEST_SKIP() << "the checks are off in this build (on in debug and sanitizer builds)";
#else
    // In this style each death test starts the test program afresh instead of just forking, which
    // holds up better when threads are running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // EXPECT_DEATH runs its block in a child process and matches the pattern against what that
    // prints to stderr, so the engines built there leave this process untouched. Parentheses are
    // escaped because the pattern is a regular expression.
    EXPECT_DEATH(
        {
            Engine e;
            GameObject& root = e.create("root");
            GameObject& child = e.create("child", &root);
            root.set_parent(&child);
        },
        "set_parent\\(\\) was given the object itself or one of its children");
    EXPECT_DEATH(
        {
            Engine e;
            GameObject& o = e.create("o");
            o.set_parent(&o);
        },
        "parent it to an object outside its own subtree");
    EXPECT_DEATH(
        {
            Engine e;
            GameObject& gone = e.create("gone");
            e.destroy(gone);
            e.create("orphan", &gone);
        },
        "create\\(\\) was given a destroyed parent");
    EXPECT_DEATH(
        {
            Engine a;
            Engine b;
            a.create("child", &b.create("parent"));
        },
        "create\\(\\) was given a parent of another engine");
    EXPECT_DEATH(
        {
            Engine e;
            e.register_scene(0, "s", [](Engine& en) { en.create("r").add<Recurse>(); });
            e.load_scene_now(0);
            e.frame(1.f / 60);
        },
        "frame\\(\\) was called from inside a frame");
    EXPECT_DEATH(
        {
            Engine e;
            e.register_scene(0, "s", [](Engine& en) { en.create("l").add<LoadNow>(); });
            e.load_scene_now(0);
            e.frame(1.f / 60);
        },
        "load_scene_now\\(\\) was called during a frame.*call load_scene\\(\\)");
#endif
}

// The same calls made rightly pass every check.
TEST(Precondition, RightCallsPass) {
    Engine e;
    e.register_scene(0, "s", [](Engine& en) { en.create("r"); });
    e.load_scene_now(0);
    GameObject& a = e.create("a");
    GameObject& b = e.create("b", &a);
    GameObject& c = e.create("c");
    b.set_parent(&c);
    // The order matters: b has to leave a first, or a would go under its own child and be stopped.
    a.set_parent(&b);  // a now under b under c: no loop
    e.load_scene(0);
    e.frame(1.f / 60);
    // An immediate load is allowed here because the frame, which carried out the queued load, has
    // returned.
    e.load_scene_now(0);
    EXPECT_EQ(e.scene_index(), 0);
}

}  // namespace
}  // namespace dawn
