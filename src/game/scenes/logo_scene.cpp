#include "engine/engine.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {
constexpr Vec2 kLogoArt{120, 72};  // the logo sheet's frame, in art pixels
constexpr float kLogoPixel = 8;    // screen pixels per art pixel
}  // namespace

void build_logo_scene(Engine& e) {
    e.create("scenemanager").add<scenemanager>().is_logoScene = true;

    GameObject& canvas = make_canvas(e, "logo_canvas");
    make_image(e, canvas, "logo_background", {960, 540}, {1920, 1080}, {12, 14, 30, 255});
    make_image(e, canvas, "logo", {960, 470}, kLogoArt * kLogoPixel, colors::white).sheet = "logo";
    make_label(e, canvas, "logo_title", {960, 850}, {1400, 80}, 44,
               "<color=#9AA7C7>黎明 · 夜明け · dawn</color>");
}

}  // namespace dawn::game
