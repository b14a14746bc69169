/*
 * Checks the order in which the engine wakes, enables, starts, updates, disables and destroys
 * behaviours, and when objects can be found. Each Probe writes its object's name and the callback
 * to the shared journal, and take() hands over what was written since the last take, so a bare
 * take() discards the setup calls. Scenes are registered first, then loaded at once with
 * load_scene_now or at the next frame with load_scene. Callbacks run inside these engine calls, so
 * the journal can be compared straight after each one.
 */
#include <gtest/gtest.h>

#include "support/probe.hpp"

using namespace dawn;
using dawn::test::Journal;
using dawn::test::Probe;
using Calls = std::vector<std::string>;

namespace {

struct Fixture : ::testing::Test {
    Journal j;  // outlives the engine, whose objects write to it while they go
    Engine engine;
    GameObject& make(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = engine.create(name, parent);
        o.add<Probe>(j);
        return o;
    }
};

TEST_F(Fixture, SceneLoadRunsAwakeEnableForAllThenStartForAllThenFrames) {
    // Object b is switched off while the scene is still being built, so it must leave no entry at
    // all, not even an awake.
    engine.register_scene(0, "s", [this](Engine&) {
        make("a");
        make("b").set_active(false);
        make("c");
    });
    engine.load_scene_now(0);
    EXPECT_EQ(j.take(), (Calls{"a.awake", "a.enable", "c.awake", "c.enable"}));
    // Updates are logged for this one probe, the first that find meets, which is why c.update is
    // not expected below.
    engine.find<Probe>()->log_updates = true;
    engine.frame(test::kFrame);
    // Start waits for the first frame after the load, and a's update follows in that same frame,
    // after c has started too.
    EXPECT_EQ(j.take(), (Calls{"a.start", "c.start", "a.update"}));
}

TEST_F(Fixture, InactiveObjectWakesWhenFirstActivated) {
    engine.register_scene(0, "s", [this](Engine&) { make("late").set_active(false); });
    engine.load_scene_now(0);
    engine.frame(test::kFrame);
    EXPECT_TRUE(j.take().empty());
    engine.find_object("late")->set_active(true);
    EXPECT_EQ(j.take(), (Calls{"late.awake", "late.enable"}));
    engine.frame(test::kFrame);
    EXPECT_EQ(j.take(), (Calls{"late.start"}));
    engine.find_object("late")->set_active(false);
    // Awake and start happen once in an object's life; switching it off and on again repeats just
    // disable and enable.
    engine.find_object("late")->set_active(true);
    EXPECT_EQ(j.take(), (Calls{"late.disable", "late.enable"}));
}

TEST_F(Fixture, TemplateInstanceWakesAtOnceAndStartsBeforeItsNextFrame) {
    engine.register_scene(0, "s", [](Engine&) {});
    engine.load_scene_now(0);
    engine.frame(test::kFrame);
    Template tpl{[this](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& root = e.create("tpl", parent);
        root.add<Probe>(j);
        e.create("child", &root).add<Probe>(j);
        return root;
    }};
    GameObject& made = engine.instantiate(tpl, {3, 4});
    EXPECT_EQ(made.position(), (Vec2{3, 4}));
    // Waking goes object by object, parent before child: the root gets both its calls before the
    // child gets its first. Start is still missing here because no frame has run since.
    EXPECT_EQ(j.take(), (Calls{"tpl.awake", "tpl.enable", "child.awake", "child.enable"}));
    engine.frame(test::kFrame);
    EXPECT_EQ(j.take(), (Calls{"tpl.start", "child.start"}));
}

TEST_F(Fixture, DeactivatingParentDisablesActiveChildrenOnly) {
    engine.register_scene(0, "s", [this](Engine&) {
        GameObject& p = make("p");
        make("on", &p);
        make("off", &p).set_active(false);
    });
    engine.load_scene_now(0);
    j.take();
    engine.find_object("p")->set_active(false);
    // The child "off" was already inactive by its own flag, so its parent's change means nothing
    // to it, and it stays off when the parent returns.
    EXPECT_EQ(j.take(), (Calls{"p.disable", "on.disable"}));
    EXPECT_FALSE(engine.find_object("on")->active_in_hierarchy());
    engine.find_object("p")->set_active(true);
    EXPECT_EQ(j.take(), (Calls{"p.enable", "on.enable"}));
}

TEST_F(Fixture, FindByTypeSeesInactiveAndKeptButNeverRemoved) {
    struct Marker : Behaviour {};
    engine.register_scene(0, "s", [](Engine& e) {
        GameObject& keep = e.create("keep");
        keep.add<Marker>();
        e.keep_across_loads(keep);
    });
    engine.register_scene(1, "t", [this](Engine&) { make("hidden").set_active(false); });
    engine.load_scene_now(0);
    engine.load_scene_now(1);
    ASSERT_NE(engine.find<Marker>(), nullptr);
    EXPECT_EQ(engine.find<Marker>()->object().name(), "keep");
    Probe* hidden = engine.find<Probe>();
    ASSERT_NE(hidden, nullptr);
    // The search returns a probe that was switched off during the build and so was never woken;
    // callers that need an active object must check for it.
    EXPECT_FALSE(hidden->object().active_self());
    engine.destroy(hidden->object());
    EXPECT_EQ(engine.find<Probe>(), nullptr) << "removed objects are never found, even this frame";
}

TEST_F(Fixture, ObjRefIsAbsentOnceRemovedAndAfterTheSweep) {
    engine.register_scene(0, "s", [this](Engine&) { make("boss"); });
    engine.load_scene_now(0);
    ObjRef<Probe> ref(engine.find<Probe>());
    ObjRef<GameObject> obj(&ref->object());
    ASSERT_TRUE(ref);
    engine.destroy(ref->object());
    // The reference reads as empty as soon as destroy returns, before any frame has swept the
    // object away.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(obj);
    engine.frame(test::kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    // The frame above did the sweep, so the object no longer counts, and the reference must answer
    // without touching it.
    EXPECT_EQ(engine.object_count(), 0u);
}

TEST_F(Fixture, SceneSwitchHappensAtNextFrameAndKeepsKeptObjectsAndTimeScale) {
    engine.register_scene(0, "first", [this](Engine& e) {
        GameObject& saved = make("saved");
        e.keep_across_loads(saved);
        make("local");
    });
    engine.register_scene(1, "second", [this](Engine&) { make("fresh"); });
    engine.load_scene_now(0);
    engine.frame(test::kFrame);
    engine.set_time_scale(2);
    j.take();
    engine.load_scene(1);
    EXPECT_NE(engine.find_object("local"), nullptr) << "the switch waits for the frame boundary";
    engine.frame(test::kFrame);
    EXPECT_EQ(engine.scene_index(), 1);
    EXPECT_EQ(engine.find_object("local"), nullptr);
    EXPECT_NE(engine.find_object("saved"), nullptr);
    EXPECT_NE(engine.find_object("fresh"), nullptr);
    EXPECT_EQ(engine.time_scale(), 2.0f);
    // The old scene is taken down before the new one wakes. The kept object writes nothing, as it
    // is neither disabled nor woken again, and fresh starts one frame later.
    EXPECT_EQ(j.take(), (Calls{"local.disable", "local.destroy", "fresh.awake", "fresh.enable"}));
    engine.frame(test::kFrame);
    EXPECT_EQ(j.take(), (Calls{"fresh.start"}));
    // Loading the current scene again builds a fresh copy.
    ObjRef<GameObject> old(engine.find_object("fresh"));
    engine.load_scene(1);
    engine.frame(test::kFrame);
    // Both copies have the same name, so finding "fresh" proves little alone; the dead reference
    // shows that the old object went.
    EXPECT_FALSE(old);
    EXPECT_NE(engine.find_object("fresh"), nullptr);
}

}  // namespace
