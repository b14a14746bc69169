#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/animation_destroyme.hpp"
#include "game/ui/ui_operations.hpp"

using namespace dawn;
using namespace dawn::game;

namespace {

// An empty scene with the effect operations registered, one frame run.
struct EffectScene {
    Engine engine;
    explicit EffectScene(SceneBuilder build = {}) {
        engine.log().set_stderr(false);
        register_audio_operations(engine.operations());
        register_ui_operations(engine.operations());
        engine.register_scene(0, "effects", [build](Engine& e) {
            if (build) build(e);
        });
        engine.load_scene_now(0);
        engine.frame(0.02f);
    }
    int errors() {
        int n = 0;
        for (const LogEntry& entry : engine.log().entries()) n += entry.level == LogLevel::error;
        return n;
    }
};

// A damage number or level-up notice, as its template builds it: the number label under the
// effect, and an animation that may end with an event.
Template effect_template(bool levelup, float animation_seconds, std::string end_event = {}) {
    return {[=](Engine& e, GameObject* parent) -> GameObject& {
        GameObject& item = e.create("effect", parent);
        auto& anim = item.add<Animator>();
        anim.states.push_back({"pop", animation_seconds, false, end_event, ""});
        anim.default_state = "pop";
        auto& self = item.add<animation_destroyme>();
        self.isLevelup_Item = levelup;
        self.tA.reset(&e.create("tA", &item).add<Label>());
        return item;
    }};
}

TEST(DestroyMe, LevelupItemGoesOneSecondOfGameTimeAfterItIsCreated) {
    struct Case {
        float scale, dt;
    };
    for (Case c : {Case{1, 0.02f}, Case{1, 0.05f}, Case{2, 0.02f}, Case{0.5f, 0.04f}}) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " dt " << c.dt);
        EffectScene s;
        s.engine.set_time_scale(c.scale);
        s.engine.frame(c.dt);
        // Its animation runs longer than the second it stays.
        GameObject& item = s.engine.instantiate(effect_template(true, 3.0f), {0, 0});
        item.get<animation_destroyme>()->tA->set_text("LEVEL UP");
        ObjRef<GameObject> ref(&item);
        float real = 0;
        while (ref && real < 5) {
            s.engine.frame(c.dt);
            real += c.dt;
        }
        EXPECT_FALSE(ref);
        // The wait starts with the item's first frame, so it goes a frame after the second.
        EXPECT_NEAR(real, 1.0f / c.scale + c.dt, 1e-3);
        EXPECT_EQ(s.engine.find_object("tA"), nullptr);
        EXPECT_EQ(s.errors(), 0);
    }
}

// Regression: a notice whose panel was closed within its second stayed for good and piled up
// with the next ones when the panel opened again.
TEST(DestroyMe, ALevelupItemHiddenBeforeItsTimeStillGoes) {
    EffectScene s;
    GameObject& panel = s.engine.create("panel");
    GameObject& item = s.engine.instantiate(effect_template(true, 3.0f), {0, 0}, &panel);
    ObjRef<GameObject> ref(&item);
    for (int i = 0; i < 10; ++i) s.engine.frame(0.05f);  // half its second
    panel.set_active(false);
    for (int i = 0; i < 40; ++i) s.engine.frame(0.05f);
    EXPECT_TRUE(ref) << "hidden, it waits";
    panel.set_active(true);
    s.engine.frame(0.05f);
    s.engine.frame(0.05f);
    EXPECT_FALSE(ref) << "shown again after its time, it goes at once";

    // Shown again before its time is up, it keeps the rest of its second.
    GameObject& second = s.engine.instantiate(effect_template(true, 3.0f), {0, 0}, &panel);
    ObjRef<GameObject> ref2(&second);
    for (int i = 0; i < 6; ++i) s.engine.frame(0.05f);
    panel.set_active(false);
    panel.set_active(true);
    for (int i = 0; i < 12; ++i) s.engine.frame(0.05f);
    EXPECT_TRUE(ref2);
    for (int i = 0; i < 4; ++i) s.engine.frame(0.05f);
    EXPECT_FALSE(ref2);
}

TEST(DestroyMe, OtherItemsStayUntilTheirAnimationEventSaysSo) {
    EffectScene s;
    ObjRef<GameObject> item(
        &s.engine.instantiate(effect_template(false, 2.5f, "animation_destroyme.destroyme"), {0, 0}));
    for (int i = 0; i < 120; ++i) s.engine.frame(0.02f);  // 2.4 s
    EXPECT_TRUE(item);
    for (int i = 0; i < 6; ++i) s.engine.frame(0.02f);
    EXPECT_FALSE(item);
    EXPECT_EQ(s.errors(), 0);

    // Without an event it lives on until destroyme is called, and goes at once.
    ObjRef<GameObject> kept(&s.engine.instantiate(effect_template(false, 0.5f), {0, 0}));
    for (int i = 0; i < 250; ++i) s.engine.frame(0.02f);
    ASSERT_TRUE(kept);
    kept->get<animation_destroyme>()->destroyme();
    EXPECT_FALSE(kept);
    EXPECT_EQ(s.engine.find<animation_destroyme>(), nullptr);
}

TEST(DestroyMe, DestroyallRemovesTheWholeGroup) {
    GameObject* group = nullptr;
    GameObject* outside = nullptr;
    animation_destroyme* lone = nullptr;
    EffectScene s([&](Engine& e) {
        group = &e.create("allset");
        e.create("shadow", group);
        outside = &e.create("hud");
        lone = &e.create("lone").add<animation_destroyme>();  // no group set
    });
    GameObject& item =
        s.engine.instantiate(effect_template(false, 0.3f, "animation_destroyme.destroyall"), {0, 0}, group);
    item.get<animation_destroyme>()->allset.reset(group);
    ObjRef<GameObject> group_ref(group), item_ref(&item), outside_ref(outside);
    for (int i = 0; i < 20; ++i) s.engine.frame(0.02f);
    EXPECT_FALSE(group_ref);
    EXPECT_FALSE(item_ref);
    EXPECT_EQ(s.engine.find_object("shadow"), nullptr);
    EXPECT_TRUE(outside_ref);

    lone->destroyall();  // nothing to remove
    s.engine.frame(0.02f);
    EXPECT_NE(s.engine.find_object("lone"), nullptr);
    EXPECT_EQ(s.errors(), 0);
}

TEST(CloseMe, HidesTheObjectWhichReplaysItsAnimationWhenShownAgain) {
    Animator* anim = nullptr;
    EffectScene s([&](Engine& e) {
        GameObject& panel = e.create("panel");
        anim = &panel.add<Animator>();
        anim->states.push_back({"open", 0.5f, false, "animation_closeme.closeMe", ""});
        anim->default_state = "open";
        panel.add<animation_closeme>();
    });
    GameObject& panel = anim->object();
    ObjRef<GameObject> kept(&panel);
    EXPECT_EQ(anim->plays(), 1);
    for (int i = 0; i < 10; ++i) s.engine.frame(0.02f);
    EXPECT_TRUE(panel.active_self());
    EXPECT_GT(anim->state_time(), 0.1f);
    for (int i = 0; i < 20; ++i) s.engine.frame(0.02f);
    // The end of the animation closed it: hidden, still there, its animation held.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(s.engine.find_object("panel"), &panel);
    float held = anim->state_time();
    for (int i = 0; i < 10; ++i) s.engine.frame(0.02f);
    EXPECT_EQ(anim->state_time(), held);

    panel.set_active(true);
    EXPECT_EQ(anim->plays(), 2);
    EXPECT_EQ(anim->current(), "open");
    EXPECT_EQ(anim->state_time(), 0.0f);
    s.engine.frame(0.02f);
    EXPECT_NEAR(anim->state_time(), 0.02f, 1e-5);

    // A control may close it directly too.
    panel.get<animation_closeme>()->closeMe();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(s.errors(), 0);
}

}  // namespace
