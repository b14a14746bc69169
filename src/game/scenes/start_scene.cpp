#include "game/front/audio_setup.hpp"
#include "game/save/scenemanager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/skills/skills_.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

void build_start_scene(Engine& e) {
    build_catalogue_and_save(e);
    e.create("skills_").add<skills_>();
    scenemanager& scenes = e.create("scenemanager").add<scenemanager>();
    build_audiomanager(e, kStartMusic);

    GameObject& canvas = make_canvas(e, "start_canvas");
    make_image(e, canvas, "start_background", {960, 540}, {1920, 1080}, {24, 30, 52, 255});
    make_label(e, canvas, "start_title", {960, 300}, {1400, 160}, 110, "<color=#FFC857>dawn</color>rpg");
    Button& start = make_button(e, canvas, "startbutton", {960, 760}, {420, 110}, "");
    start.color = {200, 120, 40, 255};
    start.bind(scenes, "goScene", kBattleScene);
    TextTable::load(e, "start").localize(caption_of(start), "start_button");
}

}  // namespace dawn::game
