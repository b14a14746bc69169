#include "game/save/functionbattlescene.hpp"
#include "game/save/player_savedata.hpp"
#include "game/save/scenemanager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/skills/skill_manager.hpp"

namespace dawn::game {

namespace {

// Hidden unless F9 is pressed: developer presets, never on the normal screens.
void build_developer_panel(Engine& e, functionbattlescene& presets, scenemanager& scenes) {
    GameObject& canvas = make_canvas(e, "developer_canvas", 100);
    GameObject& panel = e.create("developer_panel", &canvas);
    panel.set_active(false);
    make_image(e, panel, "developer_back", {1620, 300}, {520, 420}, {10, 10, 10, 220});
    make_label(e, panel, "developer_title", {1620, 140}, {480, 60}, 32, "<color=#FF8080>developer</color>");
    Button& save = make_button(e, panel, "saveSetting", {1620, 240}, {440, 80}, "write preset save");
    save.bind(presets, "saveSetting");
    Button& home = make_button(e, panel, "developer_home", {1620, 340}, {440, 80}, "back to start");
    home.bind(scenes, "goScene", kStartScene);
    KeyShortcut& key = canvas.add<KeyShortcut>();
    key.key = "F9";
    key.toggles.reset(&panel);
}

}  // namespace

void build_battle_scene(Engine& e) {
    skill_manager& catalogue = e.create("skill_manager").add<skill_manager>();
    load_catalogue_asset(catalogue, e);
    e.create("player_savedata").add<player_savedata>();  // removes itself: the kept one serves
    functionbattlescene& presets = e.create("functionbattlescene").add<functionbattlescene>();
    presets.language = 0;
    presets.skillID = {9028, 9016, 9016, 9029};
    presets.point = 5000;
    presets.akuma = presets.knight = presets.mace = presets.wolf = presets.goblin = 1;
    scenemanager& scenes = e.create("scenemanager").add<scenemanager>();

    GameObject& canvas = make_canvas(e, "battle_canvas");
    make_image(e, canvas, "battle_background", {960, 540}, {1920, 1080}, {34, 58, 40, 255});
    make_label(e, canvas, "battle_title", {960, 120}, {1400, 100}, 64, "<color=#C8F7C5>dawnrpg</color>");
    build_developer_panel(e, presets, scenes);
}

}  // namespace dawn::game
