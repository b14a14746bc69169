// The layout for thumbs: a control goes to its table's place, its caption grows with it, a part
// at one end keeps its distance from that end and the text stays clear of it; a scene that lays
// the control out again does not push the part further; without the flag nothing moves.
#include "game/ui/touch_layout.hpp"

#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/flow/scene_index.hpp"
#include "game/scenes/touch_layouts.hpp"
#include "game/ui/ui_builders.hpp"

using namespace dawn;
using namespace dawn::game;

namespace {

// A slot as the skill bag makes one: a button with its text on the same object and an icon
// child at its left end; and a button with a centred caption.
void build_slot_and_button(Engine& e) {
    GameObject& canvas = make_canvas(e, "canvas");
    GameObject& slot = e.create("slot", &canvas);
    slot.set_position({500, 300});
    slot.add<Button>().size = {518, 65};
    slot.add<Label>().size = {518, 65};
    make_image(e, slot, "slot_icon", {500 - 259 + 30, 300}, {50, 50}, colors::white);
    make_button(e, canvas, "okbutton", {960, 900}, {300, 90}, "OK");
}

TouchTable slot_and_button_table() {
    TouchTable t;
    t.places.push_back({"slot", {400, 400}, {340, 132}});
    t.places.push_back({"okbutton", {960, 880}, {320, 132}});
    return t;
}

}  // namespace

TEST(TouchLayout, ControlsTakeTheirPlacesOnceHoweverOftenTheSceneLaysThemOut) {
    Engine engine;
    engine.register_scene(0, "s", [](Engine& e) {
        build_slot_and_button(e);
        e.create("touch_layout").add<touch_layout>().table = slot_and_button_table();
    });
    engine.load_scene_now(0);
    GameObject& slot = *engine.find_object("slot");
    GameObject& icon = *engine.find_object("slot_icon");
    Button& ok = *engine.find_object("okbutton")->get<Button>();
    for (int relaid = 0; relaid < 3; ++relaid) {
        SCOPED_TRACE(relaid);
        engine.frame(1.f / 60);
        EXPECT_EQ(slot.position(), (Vec2{400, 400}));
        EXPECT_EQ(slot.get<Button>()->rect().h, 132);
        // 30 from the left end as before, and the text keeps clear of it on both sides.
        EXPECT_FLOAT_EQ(icon.position().x - (400 - 170), 30);
        EXPECT_FLOAT_EQ(slot.get<Label>()->size.x, 2 * (170 - 30 - 25));
        EXPECT_EQ(ok.rect().w, 320);
        EXPECT_EQ(caption_of(ok).get<Label>()->size.y, 132) << "the caption grows with its button";
        // The scene's grid lays the slot out again at its own size.
        slot.get<Button>()->size = {518, 65};
        slot.get<Label>()->size = {518, 65};
    }
}

TEST(TouchLayout, OnlyAPhonesScreenGetsIt) {
    for (bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        Services services;
        services.touch_layout = phone;
        Engine engine(std::move(services));
        engine.register_scene(kBattleScene, "s", [](Engine& e) {
            build_slot_and_button(e);
            add_touch_layout(e, kBattleScene);
        });
        engine.load_scene_now(kBattleScene);
        engine.frame(1.f / 60);
        EXPECT_EQ(engine.find_object("touch_layout") != nullptr, phone);
        EXPECT_EQ(engine.find_object("okbutton")->get<Button>()->rect().h, phone ? kThumbSide : 90);
    }
}
