/*
 * Feeds named keys and pad axes into an engine and checks what comes out in the scene: the axes of
 * a joystick, or a panel toggled by a shortcut. Key state lasts between calls, so each step of a
 * test builds on the keys still held from the steps before. Joystick values are read only after a
 * frame has run.
 */
#include "app/key_input.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

using namespace dawn;

namespace {

// Key and pad input as a joystick of the scene sees it after a frame.
struct StickWorld {
    Engine engine;
    // Borrowed from the scene, which the engine owns; looked up once the scene is loaded.
    Joystick* stick = nullptr;
    StickWorld() {
        engine.log().set_stderr(false);
        engine.register_scene(0, "s", [](Engine& e) {
            GameObject& canvas = e.create("canvas");
            canvas.add<Canvas>();
            e.create("stick", &canvas).add<Joystick>();
        });
        engine.load_scene_now(0);
        stick = engine.find<Joystick>();
    }
    // Each call advances the engine by one frame, so input sent before it has reached the stick.
    Vec2 axes() {
        engine.frame(1.0f / 60);
        return {stick->horizontal(), stick->vertical()};
    }
};

TEST(KeyInput, ArrowsAndLettersCombineCancelAndWinOverThePad) {
    StickWorld w;
    app::key_event(w.engine, "Right", true);
    EXPECT_EQ(w.axes(), (Vec2{1, 0}));
    app::key_event(w.engine, "a", true);  // left by letter: cancels right
    EXPECT_EQ(w.axes(), (Vec2{0, 0}));
    app::key_event(w.engine, "Right", false);
    // With Right released, "a" is still held, so W makes (-1, 1), scaled by 1/√2 to about
    // (-0.7071, 0.7071).
    app::key_event(w.engine, "W", true);
    Vec2 diagonal = w.axes();
    EXPECT_NEAR(diagonal.x, -0.7071f, 1e-3) << "diagonals are held at full length, not longer";
    EXPECT_NEAR(diagonal.y, 0.7071f, 1e-3);
    app::pad_axes(w.engine, {0.5f, -0.5f});
    EXPECT_NEAR(w.axes().x, -0.7071f, 1e-3) << "held keys win over the pad";
    app::key_event(w.engine, "a", false);
    // The lower-case name releases the key pressed as "W".
    app::key_event(w.engine, "w", false);
    EXPECT_EQ(w.axes(), (Vec2{0.5f, -0.5f})) << "the pad comes back when the keys are released";
    // No key is held here, so the zero shows that the pad's axes are cleared as well.
    app::release_all_keys(w.engine);
    EXPECT_EQ(w.axes(), (Vec2{0, 0}));
}

TEST(KeyInput, KnownKeysAndShortcuts) {
    for (const char* key :
         {"Left", "left", "F9", "F11", "Return", "Escape", "Space", "w", "Shift+Tab", "alt+shift+Return"})
        EXPECT_TRUE(app::is_known_key(key)) << key;
    for (const char* key : {"", "Lefty", "NoSuchKey", "Shift+", "Shift+Nope", "Ctrl+Tab"})
        EXPECT_FALSE(app::is_known_key(key)) << key;
    StickWorld w;
    GameObject& panel = w.engine.create("panel");
    panel.set_active(false);
    KeyShortcut& k = w.engine.create("keys").add<KeyShortcut>();
    k.key = "F9";
    k.toggles.reset(&panel);
    app::key_event(w.engine, "f9", true);
    EXPECT_TRUE(panel.active_self());
    app::key_event(w.engine, "F9", false);
    EXPECT_TRUE(panel.active_self()) << "only a press toggles";
    app::key_event(w.engine, "F9", true);
    EXPECT_FALSE(panel.active_self());
}

}  // namespace
