#include "game/save/scenemanager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/ui_builders.hpp"

namespace dawn::game {

void build_logo_scene(Engine& e) {
    e.create("scenemanager").add<scenemanager>().is_logoScene = true;

    GameObject& canvas = make_canvas(e, "logo_canvas");
    make_image(e, canvas, "logo_background", {960, 540}, {1920, 1080}, {12, 14, 30, 255});
    // A rising sun over the horizon.
    Image& sun = make_image(e, canvas, "logo_sun", {960, 520}, {260, 260}, {255, 176, 64, 255});
    sun.corner = 130;
    make_image(e, canvas, "logo_horizon", {960, 660}, {1920, 300}, {12, 14, 30, 255});
    make_image(e, canvas, "logo_line", {960, 512}, {900, 6}, {255, 210, 120, 255}).object().set_position({960, 512});
    make_label(e, canvas, "logo_title", {960, 620}, {1400, 160}, 120, "<color=#FFC857>dawn</color>rpg");
    make_label(e, canvas, "logo_subtitle", {960, 740}, {1400, 80}, 44, "<color=#9AA7C7>黎明 · 夜明け · dawn</color>");
}

}  // namespace dawn::game
