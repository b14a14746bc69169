// The map screen's parts that show at once keep apart: a signpost's hint panel clears the
// stick's handle pushed to the rim and the buttons along the bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/game.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

namespace dawn::game {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MapScreenLayout, SignpostHintsClearTheStickAtItsRimAndTheButtons) {
    test::TempDir dir;
    const auto engine = test::installed_game(dir);
    Engine& e = *engine;
    e.load_scene_now(kBattleScene);
    e.frame(test::kFrame);

    GameObject* stick_object = e.find_object("joystick");
    ASSERT_TRUE(stick_object);
    const Joystick& stick = *stick_object->get<Joystick>();
    // The handle is drawn half the base's size; its centre travels up to the base's rim.
    const Rect base = stick.rect();
    const float reach = base.w / 2 * stick.handle_range + base.w / 4;
    const Vec2 c = base.centre();
    std::vector<std::pair<std::string, Rect>> kept{
        {"the stick's handle", {c.x - reach, c.y - reach, 2 * reach, 2 * reach}}};
    for (const char* name : {"提早結算button", "stats_button", "tips_button"}) {
        GameObject* o = e.find_object(name);
        ASSERT_TRUE(o) << name;
        kept.emplace_back(name, o->get<Button>()->rect());
    }

    int hints = 0;
    for (const Image* panel : e.find_all<Image>()) {
        const std::string& name = panel->object().name();
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "_tips") != 0) continue;
        ++hints;
        for (const auto& [what, r] : kept)
            EXPECT_FALSE(overlap(panel->rect(), r)) << name << " covers " << what;
    }
    EXPECT_GE(hints, 10) << "every signpost of the world map has its hint";
}

}  // namespace
}  // namespace dawn::game
