/*
 * Builds the title scene from fixed parts: one canvas with a dark background, the title and a
 * subtitle in three languages, with no controls or state. Positions are centres on a 1920 by 1080
 * screen, so the background at 960, 540 covers it all.
 */
#include "engine/engine.hpp"
#include "engine/widgets.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::game {

void build_title_scene(Engine& engine) {
    GameObject& canvas = engine.create("canvas");
    canvas.add<Canvas>();
    GameObject& back = engine.create("background", &canvas);
    back.set_local_position({960, 540});
    back.add<Image>().size = {1920, 1080};
    back.get<Image>()->color = {18, 22, 40, 255};

    GameObject& title = engine.create("title", &canvas);
    title.set_local_position({960, 420});
    Label& l = title.add<Label>();
    l.size = {1600, 200};
    l.font_size = 120;
    l.set_text("<color=#FFC857>dawn</color>rpg");

    GameObject& sub = engine.create("subtitle", &canvas);
    sub.set_local_position({960, 620});
    Label& s = sub.add<Label>();
    s.size = {1600, 120};
    s.font_size = 56;
    s.set_text("<color=#8FD3FF>黎明之境</color> · 夜明けの冒険 · a dawn adventure");
}

}  // namespace dawn::game
