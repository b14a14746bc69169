// Taps and drags of the script driver over a panel: the panel's shade and background take
// what lands on them, its own controls work, and everything outside it works as before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/frontend.hpp"
#include "app/script.hpp"
#include "app/script_runner.hpp"
#include "app/text_dump.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {
namespace {

// The HUD below: buttons and sticks, a decoration image over one button. Above it, on a
// higher canvas, a panel over the left of the screen: a shade (x < 1200), a box in it and
// the panel's own button on the box.
struct PanelScene {
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<Engine> engine;
    std::string received;  // the controls that reacted, in order

    explicit PanelScene(bool panel_open) {
        std::string error;
        frontend = Frontend::create({.headless = true}, error);
        EXPECT_TRUE(frontend) << error;
        engine = std::make_unique<Engine>();
        engine->log().set_stderr(false);
        engine->register_scene(0, "panel", [panel_open](Engine& e) {
            GameObject& hud = e.create("hud");
            hud.add<Canvas>();
            auto button = [&](GameObject& parent, const char* name, Vec2 at) {
                GameObject& o = e.create(name, &parent);
                o.set_position(at);
                o.add<Button>().size = {200, 100};
            };
            auto stick = [&](const char* name, Vec2 at) {
                GameObject& o = e.create(name, &hud);
                o.set_position(at);
                o.add<Joystick>().size = {200, 200};
            };
            auto image = [&](GameObject& parent, const char* name, Vec2 at, Vec2 size, bool catches) {
                GameObject& o = e.create(name, &parent);
                o.set_position(at);
                Image& i = o.add<Image>();
                i.size = size;
                i.catch_input = catches;
            };
            button(hud, "hud_button", {150, 150});    // under the shade
            button(hud, "boxed_button", {600, 400});  // under the box
            button(hud, "far_button", {1600, 900});   // outside the panel
            button(hud, "under_deco", {1600, 300});
            image(hud, "deco", {1600, 300}, {400, 400}, false);
            stick("stick", {150, 900});    // under the shade
            stick("stick2", {1600, 650});  // outside the panel

            GameObject& top = e.create("panel_canvas");
            top.add<Canvas>().order = 10;
            GameObject& panel = e.create("panel", &top);
            image(panel, "panel_shade", {600, 540}, {1200, 1080}, true);
            image(panel, "panel_box", {600, 540}, {600, 600}, true);
            button(panel, "panel_ok", {600, 700});
            panel.set_active(panel_open);
        });
        engine->load_scene_now(0);
        for (Button* b : engine->find_all<Button>()) {
            std::string name = b->object().name();
            b->listeners.push_back([this, name] { received += name + " "; });
        }
    }

    // Runs the script line by line of frames until it is done, noting sticks that moved.
    void run(const std::string& line) {
        Script script = parse_script("0 " + line + "\n", "table", engine->operations());
        ASSERT_TRUE(script.errors.empty()) << script.errors.front();
        ScriptRunner runner("table", *frontend, *engine, std::move(script));
        double clock = 0;
        std::string moved;
        for (int frame = 0; frame < 120 && !(runner.finished() && frame > 2); ++frame) {
            ASSERT_TRUE(runner.run_due(clock));
            engine->frame(1.0f / 60);
            clock += 1.0 / 60;
            for (Joystick* j : engine->find_all<Joystick>())
                if ((j->horizontal() != 0 || j->vertical() != 0) &&
                    moved.find(j->object().name()) == std::string::npos)
                    moved += j->object().name() + " ";
        }
        received += moved;
    }
};

TEST(PanelInput, TapsAndDragsReachOnlyWhatIsOnTop) {
    struct Case {
        const char* line;
        bool panel_open;
        const char* receiver;  // "" when nothing reacts
    };
    const Case cases[] = {
        {"tap 150 150", true, ""},                        // the shade over a HUD button
        {"tap 600 400", true, ""},                        // the box over a HUD button
        {"tap 600 700", true, "panel_ok "},               // the panel's own button
        {"tap 1600 900", true, "far_button "},            // outside the panel
        {"tap 1600 300", true, "under_deco "},            // decoration lets taps through
        {"tap 150 150", false, "hud_button "},            // the panel closed
        {"drag 150 900 250 900 0.3", true, ""},           // the shade over a stick
        {"drag 1600 650 1700 650 0.3", true, "stick2 "},  // a stick outside the panel
        {"drag 150 900 250 900 0.3", false, "stick "},    // the panel closed
        {"drag 600 700 900 1000 0.2", true, ""},          // pressed on OK, released off it
        {"drag 1300 900 600 700 0.2", true, ""},          // released on OK, pressed elsewhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.panel_open ? " (panel open)" : " (panel closed)"));
        PanelScene s(c.panel_open);
        s.run(c.line);
        EXPECT_EQ(s.received, c.receiver);
    }
}

TEST(PanelInput, ClickReportsWhatCoversAControlAndControlsSaySo) {
    PanelScene s(true);
    ClickResult r = s.engine->ui().click_named("hud_button");
    EXPECT_EQ(r.outcome, ClickResult::Outcome::covered);
    EXPECT_EQ(r.covered_by, "panel_shade");
    EXPECT_EQ(s.engine->ui().click_named("boxed_button").covered_by, "panel_box");
    EXPECT_EQ(s.engine->ui().click_named("nothing").outcome, ClickResult::Outcome::no_control);
    EXPECT_EQ(s.received, "");
    EXPECT_TRUE(s.engine->ui().click("panel_ok"));
    EXPECT_TRUE(s.engine->ui().click("under_deco"));
    EXPECT_EQ(s.received, "panel_ok under_deco ");

    std::string dump = dump_controls(*s.engine);
    EXPECT_NE(dump.find("hud_button\tbutton\t50,100,200,100\tfalse\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("stick2\tjoystick\t1500,550,200,200\ttrue\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("panel_ok\tbutton\t500,650,200,100\ttrue\n"), std::string::npos) << dump;
    EXPECT_LT(dump.find("hud_button"), dump.find("panel_ok")) << "in drawing order";
    EXPECT_EQ(closest_control_names(*s.engine, "stik", 2), (std::vector<std::string>{"stick", "stick2"}));
}

}  // namespace
}  // namespace dawn::app
