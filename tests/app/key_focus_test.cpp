// Menus by keyboard and pad alone: Tab, Shift+Tab and the arrows move the focus between the
// controls a tap could reach, Enter presses the focused one, Escape presses the open panel's
// back button; a gamepad's d-pad, A, B and left stick do the same through the SDL events the
// window's loop takes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {
namespace {

// A menu: a row a b c, d below b and a disabled x beside it, no joystick. Above it,
// a closed panel with its shade, an ok button and a cancel button that closes it.
struct Menu {
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<Engine> engine;
    std::string pressed;

    Menu() {
        std::string error;
        frontend = Frontend::create({.headless = true}, error);
        EXPECT_TRUE(frontend) << error;
        engine = std::make_unique<Engine>();
        engine->log().set_stderr(false);
        engine->register_scene(5, "menu", [this](Engine& e) {
            auto button = [&](GameObject& parent, const char* name, Vec2 at) -> Button& {
                GameObject& o = e.create(name, &parent);
                o.set_position(at);
                Button& b = o.add<Button>();
                b.size = {200, 100};
                b.listeners.push_back([this, name] { pressed += name; });
                return b;
            };
            GameObject& menu = e.create("menu");
            menu.add<Canvas>();
            button(menu, "a", {400, 300});
            button(menu, "b", {800, 300});
            button(menu, "c", {1200, 300});
            button(menu, "d", {800, 600});
            button(menu, "x", {1200, 600}).interactable = false;
            GameObject& top = e.create("top");
            top.add<Canvas>().order = 5;
            GameObject& panel = e.create("panel", &top);
            GameObject& shade = e.create("shade", &panel);
            shade.set_position({960, 540});
            Image& s = shade.add<Image>();
            s.size = {1920, 1080};
            s.catch_input = true;
            button(panel, "o", {800, 700});
            Button& close = button(panel, "q", {1100, 700});
            close.cancel = true;
            ObjRef<GameObject> ref(&panel);
            close.listeners.push_back([ref] { ref.get()->set_active(false); });
            panel.set_active(false);
        });
        engine->load_scene_now(5);
        engine->frame(1.0f / 60);
    }
    // Each key pressed and released as the keyboard or a script would.
    void keys(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            frontend->key(*engine, n, true);
            frontend->key(*engine, n, false);
        }
    }
    std::string focused() {
        Button* b = engine->ui().focus().focused();
        return b ? b->object().name() : "";
    }
};

TEST(KeyFocus, TabAndArrowsMoveAmongReachableControlsAndEnterPresses) {
    Menu m;
    EXPECT_EQ(m.focused(), "");
    struct Step {
        const char* key;
        const char* focus;
    };
    const Step steps[] = {
        {"Tab", "a"},
        {"Tab", "b"},
        {"Tab", "c"},
        {"Tab", "d"},
        {"Tab", "a"},  // the disabled x is skipped, and the focus wraps
        {"Right", "b"},
        {"Down", "d"},
        {"Right", "c"},  // the disabled x is passed over for the nearest
                         // enabled one that way
        {"Left", "b"},
        {"Left", "a"},
        {"Left", "a"},       // nothing further left
        {"Shift+Tab", "d"},  // backwards, wrapping past the first
        {"shift+tab", "c"},
        {"Tab", "d"},
        {"Tab", "a"},
    };
    for (const Step& s : steps) {
        m.keys({s.key});
        EXPECT_EQ(m.focused(), s.focus) << "after " << s.key;
    }
    m.keys({"Return", "Right", "Space"});
    EXPECT_EQ(m.pressed, "ab");
}

TEST(KeyFocus, AnOpenPanelHoldsTheFocusAndEscapeBacksOutOfIt) {
    Menu m;
    m.keys({"Tab"});
    EXPECT_EQ(m.focused(), "a");
    m.engine->find_object("panel")->set_active(true);
    EXPECT_EQ(m.focused(), "") << "a is under the panel's shade";
    m.keys({"Tab", "Tab"});
    EXPECT_EQ(m.focused(), "q") << "only the panel's controls take the focus";
    m.keys({"Left", "Return"});
    EXPECT_EQ(m.pressed, "o");

    EXPECT_TRUE(m.frontend->key(*m.engine, "Escape", true)) << "backing out is no quit";
    EXPECT_EQ(m.pressed, "oq");
    EXPECT_FALSE(m.engine->find_object("panel")->active_self());
    EXPECT_TRUE(m.frontend->key(*m.engine, "Escape", true)) << "no panel, not the start scene: nothing";
    EXPECT_EQ(m.pressed, "oq");
}

// Events as SDL delivers them to the window's loop, made up here: no device is needed.
SDL_Event pad_button(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.type = e.type;
    e.cbutton.button = button;
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
SDL_Event pad_axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = e.caxis.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}
SDL_Event key_with(SDL_Keycode key, Uint16 mod, bool down) {
    SDL_Event e{};
    e.type = e.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(KeyFocus, GamepadAndShiftedKeyEventsDriveTheFocusThroughTheWindowsEventHandling) {
    Menu m;
    auto send = [&m](const SDL_Event& e) { EXPECT_TRUE(m.frontend->handle_event(*m.engine, e)); };
    auto press = [&](Uint8 button) {
        send(pad_button(button, true));
        send(pad_button(button, false));
    };
    struct Step {
        Uint8 button;
        const char* focus;
        const char* pressed;
    };
    const Step steps[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "a", ""},  // the first move takes the first control
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "b", ""},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "d", ""},
        {SDL_CONTROLLER_BUTTON_A, "d", "d"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "b", "d"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "a", "d"},
        {SDL_CONTROLLER_BUTTON_B, "a", "d"},  // no panel open: B does nothing, and never quits
        {SDL_CONTROLLER_BUTTON_X, "a", "d"},  // a button without a use
    };
    for (const Step& s : steps) {
        press(s.button);
        EXPECT_EQ(m.focused(), s.focus) << "after button " << int(s.button);
        EXPECT_EQ(m.pressed, s.pressed) << "after button " << int(s.button);
    }

    // Shift held with Tab, as the keyboard reports it, steps backwards.
    send(key_with(SDLK_TAB, KMOD_LSHIFT, true));
    send(key_with(SDLK_TAB, KMOD_LSHIFT, false));
    EXPECT_EQ(m.focused(), "d");
    send(key_with(SDLK_TAB, KMOD_NONE, true));
    EXPECT_EQ(m.focused(), "a");

    m.engine->find_object("panel")->set_active(true);
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(m.pressed, "dq") << "B presses the open panel's back button";
    EXPECT_FALSE(m.engine->find_object("panel")->active_self());
}

TEST(KeyFocus, OnAMenuEachPushOfTheLeftStickMovesTheFocusOnce) {
    Menu m;
    auto stick = [&m](Sint16 x, Sint16 y) {
        m.frontend->handle_event(*m.engine, pad_axis(SDL_CONTROLLER_AXIS_LEFTX, x));
        m.frontend->handle_event(*m.engine, pad_axis(SDL_CONTROLLER_AXIS_LEFTY, y));
    };
    struct Step {
        Sint16 x, y;
        const char* focus;
    };
    const Step steps[] = {
        {30000, 0, "a"},                             // the first push takes the first control
        {32767, 2000, "a"},                          // held out: no second move
        {0, 0, "a"},                                 // back to the centre
        {30000, -5000, "b"},                         // pushed right again
        {12000, 0, "b"},                             // eased off, but not back to the centre
        {30000, 0, "b"},                             // so this is the same push
        {0, 0, "b"},         {-3000, 31000, "d"},    // down (the pad's y grows downwards)
        {0, 0, "d"},         {-12000, -31000, "b"},  // a diagonal goes the way it leans most: up, to b
    };
    for (const Step& s : steps) {
        stick(s.x, s.y);
        EXPECT_EQ(m.focused(), s.focus) << s.x << "," << s.y;
    }
    EXPECT_EQ(m.pressed, "") << "the stick moves, never presses";
}

TEST(KeyFocus, GamepadLeftStickFeedsTheJoystickPastItsDeadZone) {
    Menu m;
    GameObject& canvas = m.engine->create("stick canvas");
    canvas.add<Canvas>();
    Joystick& stick = m.engine->create("stick", &canvas).add<Joystick>();
    auto axes = [&] {
        m.engine->frame(1.0f / 60);
        return Vec2{stick.horizontal(), stick.vertical()};
    };
    struct Case {
        Sint16 x, y;
        Vec2 want;
    };
    const Case cases[] = {
        {32767, 0, {1, 0}},
        {0, -32768, {0, 1}},  // the pad's y points down, the joystick's up
        {16384, 16384, {0.5f, -0.5f}},
        {3000, -3000, {0, 0}},  // inside the dead zone: at rest
        {-32768, 0, {-1, 0}},   // the far end is clamped to full length
        {0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(m.frontend->handle_event(*m.engine, pad_axis(SDL_CONTROLLER_AXIS_LEFTX, c.x)));
        EXPECT_TRUE(m.frontend->handle_event(*m.engine, pad_axis(SDL_CONTROLLER_AXIS_LEFTY, c.y)));
        Vec2 got = axes();
        EXPECT_NEAR(got.x, c.want.x, 1e-3) << c.x << "," << c.y;
        EXPECT_NEAR(got.y, c.want.y, 1e-3) << c.x << "," << c.y;
    }
    m.frontend->handle_event(*m.engine, pad_axis(SDL_CONTROLLER_AXIS_RIGHTX, 32767));
    EXPECT_EQ(axes(), (Vec2{0, 0})) << "the right stick does not walk";
}

TEST(KeyFocus, APanelsFirstButtonTakesTheFocusSoEnterSpaceAndPadAPressItAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Menu&)> press;
    };
    const Case cases[] = {
        {"Return", [](Menu& m) { m.keys({"Return"}); }},
        {"Space", [](Menu& m) { m.keys({"Space"}); }},
        {"pad A",
         [](Menu& m) {
             m.frontend->handle_event(*m.engine, pad_button(SDL_CONTROLLER_BUTTON_A, true));
             m.frontend->handle_event(*m.engine, pad_button(SDL_CONTROLLER_BUTTON_A, false));
         }},
    };
    for (const Case& c : cases) {
        Menu m;
        m.engine->find_object("q")->get<Button>()->first_focus = true;
        m.keys({"Tab"});
        EXPECT_EQ(m.focused(), "a");
        m.engine->find_object("panel")->set_active(true);
        m.engine->frame(1.0f / 60);
        EXPECT_EQ(m.focused(), "q") << c.what
                                    << ": the focus left under the shade lands on the panel's first";
        EXPECT_EQ(m.engine->ui().focus().last_focused(), m.engine->find_object("q")->get<Button>())
            << "drawn with its frame before any key";
        c.press(m);
        EXPECT_EQ(m.pressed, "q") << c.what;
        EXPECT_FALSE(m.engine->find_object("panel")->active_self()) << c.what;
        m.engine->frame(1.0f / 60);
        EXPECT_EQ(m.focused(), "") << "closed, it gives the focus back to no one: the menu has no first";
    }
}

TEST(KeyFocus, APanelOpenedThisFrameIsPressedByEnterBeforeTheNextFrame) {
    Menu m;
    m.engine->find_object("o")->get<Button>()->first_focus = true;
    m.engine->find_object("panel")->set_active(true);  // opened by a rule, no frame run since
    m.keys({"Return"});
    EXPECT_EQ(m.pressed, "o");
}

TEST(KeyFocus, ArrowsHeldWhileWalkingDoNotMoveTheFocusWhenTheJoystickGoes) {
    Menu m;
    GameObject& canvas = m.engine->create("stick canvas");
    canvas.add<Canvas>();
    GameObject& stick = m.engine->create("stick", &canvas);
    stick.set_position({300, 900});
    stick.add<Joystick>();
    m.engine->frame(1.0f / 60);
    m.frontend->key(*m.engine, "Right", true);  // walking
    m.frontend->key(*m.engine, "Up", true);     // a diagonal
    stick.set_active(false);                    // a battle starts: the joystick hides
    m.engine->frame(1.0f / 60);
    m.frontend->key(*m.engine, "Down", true);  // still walking in the player's hands
    m.frontend->key(*m.engine, "Down", false);
    m.frontend->key(*m.engine, "Up", false);
    m.keys({"Left"});
    EXPECT_EQ(m.focused(), "") << "keys down since the walk do not focus the battle's buttons";
    m.frontend->key(*m.engine, "Right", false);  // every direction key let go
    m.keys({"Right"});
    EXPECT_EQ(m.focused(), "a") << "a fresh press moves the focus again";

    Menu w;  // letters walk too, and keep the arrows from focusing while held
    GameObject& c2 = w.engine->create("stick canvas");
    c2.add<Canvas>();
    GameObject& s2 = w.engine->create("stick", &c2);
    s2.add<Joystick>();
    w.engine->frame(1.0f / 60);
    w.frontend->key(*w.engine, "W", true);
    s2.set_active(false);
    w.keys({"Down"});
    EXPECT_EQ(w.focused(), "");
    w.frontend->key(*w.engine, "W", false);
    w.keys({"Down"});
    EXPECT_EQ(w.focused(), "a");
}

}  // namespace
}  // namespace dawn::app
