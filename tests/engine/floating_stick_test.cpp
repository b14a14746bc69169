// A floating joystick: a press anywhere in its catch area brings the base under the finger, the
// axes and the handle's reach are measured from there, and a release sends the base home.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

using namespace dawn;

namespace {

void build_stick_and_button(Engine& e) {
    GameObject& canvas = e.create("canvas");
    canvas.add<Canvas>();
    GameObject& stick = e.create("stick", &canvas);
    stick.set_local_position({300, 800});
    Joystick& j = stick.add<Joystick>();
    j.size = {200, 200};
    j.handle_range = 0.5f;
    j.catch_area = {100, 300, 800, 780};
    // Drawn after the stick, over its catch area: a press on it stays the button's.
    GameObject& b = e.create("b", &canvas);
    b.set_local_position({200, 400});
    b.add<Button>().size = {100, 100};
}

}  // namespace

TEST(FloatingStick, ThePressPlacesTheBaseAndTheReleaseSendsItHome) {
    Engine engine;
    engine.register_scene(0, "s", &build_stick_and_button);
    engine.load_scene_now(0);
    Joystick* j = engine.find<Joystick>();
    const Rect home = j->rect();

    struct Case {
        Vec2 press, base_centre;
    };
    // Inside the area the base comes under the finger; near its edge it stays whole inside.
    for (const Case& c :
         {Case{{600, 700}, {600, 700}}, Case{{880, 1070}, {800, 980}}, Case{{300, 800}, {300, 800}}}) {
        SCOPED_TRACE(testing::Message() << c.press.x << ", " << c.press.y);
        engine.ui().pointer_down(c.press);
        EXPECT_EQ(j->rect().centre(), c.base_centre);
        // The reach is half the base's half-size from the base, as a fixed stick's.
        engine.ui().pointer_move(c.base_centre + Vec2{50, 0});
        EXPECT_FLOAT_EQ(j->horizontal(), 1);
        engine.ui().pointer_move(c.base_centre + Vec2{0, -25});
        EXPECT_FLOAT_EQ(j->vertical(), 0.5f);
        engine.ui().pointer_up(c.base_centre);
        EXPECT_EQ(j->rect().centre(), home.centre()) << "home after the release";
        EXPECT_FALSE(j->held());
    }

    // A press outside the area, or on a control drawn over it, is not the stick's.
    engine.ui().pointer_down({1500, 700});
    EXPECT_FALSE(j->held());
    engine.ui().pointer_up({1500, 700});
    engine.ui().pointer_down({200, 400});
    EXPECT_FALSE(j->held());
    EXPECT_NE(engine.ui().pressed(), nullptr);
    engine.ui().pointer_up({200, 400});

    // The controls list gives the area a press takes.
    bool listed = false;
    for (const ControlInfo& c : engine.ui().controls())
        if (c.control == j) {
            listed = true;
            EXPECT_EQ(c.rect.x, 100);
            EXPECT_EQ(c.rect.w, 800);
        }
    EXPECT_TRUE(listed);
}
