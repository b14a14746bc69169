// A still screen is neither drawn nor presented again; any change to what is drawn is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/frontend.hpp"
#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "engine/widgets.hpp"

namespace dawn::app {
namespace {

// A headless frontend and an engine with one small scene, which tests change through the raw
// pointers. Those point at components living in the engine's scene, so they are not to be deleted
// here. Members are destroyed in reverse order, so the engine goes before the frontend.
struct StillScreen {
    std::unique_ptr<Frontend> frontend;
    std::unique_ptr<Engine> engine;
    Label* label = nullptr;
    Image* image = nullptr;
    Slider* slider = nullptr;
    TileLayer* tiles = nullptr;  // a map marker, hidden (a portal before its boss falls)

    StillScreen() {
        std::string error;
        frontend = Frontend::create({.headless = true}, error);
        EXPECT_TRUE(frontend) << error;
        engine = std::make_unique<Engine>();
        engine->log().set_stderr(false);
        // The callback fills in the pointers when the scene is loaded, so they stay null until the
        // load at the end of the constructor. It captures this, so the struct must stay where it
        // was built.
        engine->register_scene(0, "still", [this](Engine& e) {
            GameObject& canvas = e.create("canvas");
            canvas.add<Canvas>();
            GameObject& l = e.create("label", &canvas);
            l.set_position({960, 300});
            label = &l.add<Label>();
            label->set_text("hello");
            GameObject& i = e.create("image", &canvas);
            i.set_position({960, 600});
            image = &i.add<Image>();
            GameObject& s = e.create("slider", &canvas);
            s.set_position({960, 800});
            slider = &s.add<Slider>();
            GameObject& j = e.create("stick", &canvas);
            j.set_position({300, 800});
            j.add<Joystick>();
            e.create("camera").add<Camera>();
            GameObject& marker = e.create("marker");
            tiles = &marker.add<TileLayer>();
            tiles->columns = tiles->rows = 1;
            tiles->tiles = {1};
            // Hidden from the start, so that showing it later is a change of its own.
            marker.set_active(false);
        });
        engine->load_scene_now(0);
    }
    // Frames drawn over `seconds` of 60 frames a second.
    long long drawn_over(float seconds) {
        long long before = frontend->drawn_frames();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            engine->frame(1.0f / 60);
            frontend->show(*engine);
        }
        return frontend->drawn_frames() - before;
    }
};

TEST(StillScreen, IsDrawnOnceAndAgainOnlyWhenSomethingDrawnChanges) {
    StillScreen s;
    EXPECT_EQ(s.drawn_over(1.0f / 60), 1) << "the first frame";
    EXPECT_EQ(s.drawn_over(2), 0) << "two seconds of a still screen";

    // These run in order on the same screen and are not undone, so each starts from what the
    // earlier ones left. The label hidden here stays hidden until it is shown again after the
    // loop.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a label's text", [&] { s.label->set_text("world"); }},
        {"a colour",
         [&] {
             s.image->color = {10, 20, 30, 255};
         }},
        {"a position",
         [&] {
             s.image->object().set_position({900, 600});
         }},
        {"a slider's value", [&] { s.slider->value = 0.5f; }},
        {"the stick's handle",
         [&] {
             s.engine->ui().set_scripted_axes({1, 0});
         }},
        {"an object hidden", [&] { s.label->object().set_active(false); }},
        {"a tile layer shown", [&] { s.tiles->object().set_active(true); }},
        {"a new object", [&] { s.engine->create("more", s.engine->find_object("canvas")).add<Image>(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        // Exactly one draw in 120 frames checks both sides: 0 would mean the change went
        // unnoticed, and more than 1 that the screen never settled.
        EXPECT_EQ(s.drawn_over(2), 1);
    }
    s.label->object().set_active(true);
    s.label->set_text("world");  // back as it was drawn last time it was shown: still a change
    EXPECT_EQ(s.drawn_over(2), 1);
    // Setting a text equal to the current one must not count as a change, even though the setter
    // is called.
    s.label->set_text("world");
    EXPECT_EQ(s.drawn_over(2), 0) << "the same text again is no change";
}

}  // namespace
}  // namespace dawn::app
