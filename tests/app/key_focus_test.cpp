// Menus by keyboard and pad alone: Tab and the arrows move the focus between the controls a
// tap could reach, Enter presses the focused one, Escape presses the open panel's back button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frontend.hpp"
#include "app/key_input.hpp"
#include "engine/engine.hpp"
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
        {"Tab", "a"},   {"Tab", "b"},   {"Tab", "c"},     {"Tab", "d"},
        {"Tab", "a"},  // the disabled x is skipped, and the focus wraps
        {"Right", "b"}, {"Down", "d"},
        {"Right", "c"},  // the disabled x is passed over for the nearest enabled one that way
        {"Left", "b"},  {"Left", "a"},  {"Left", "a"},  // nothing further left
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

}  // namespace
}  // namespace dawn::app
