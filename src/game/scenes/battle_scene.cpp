#include "game/battle/game_manager.hpp"
#include "game/front/audio_setup.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/functionbattlescene.hpp"
#include "game/save/player_savedata.hpp"
#include "game/save/scenemanager.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/ui/text_table.hpp"

namespace dawn::game {

void show_on_tap(Button& button, GameObject& panel) {
    ObjRef<GameObject> target(&panel);
    button.listeners.push_back([target] {
        if (GameObject* p = target.get()) p->set_active(true);
    });
}

namespace {
// The nine fixed texts that the player's object shows in the current language.
void set_fixed_texts(player_data_& pd, const TextTable& t) {
    struct Triple {
        std::string *tc, *en, *jp;
        const char* key;
    };
    const Triple triples[] = {
        {&pd.getreward_TC, &pd.getreward_EN, &pd.getreward_JP, "getreward"},
        {&pd.getdoublereward_TC, &pd.getdoublereward_EN, &pd.getdoublereward_JP, "getdoublereward"},
        {&pd.eez_TC, &pd.eez_EN, &pd.eez_JP, "eez"},
        {&pd.resulttext_TC, &pd.resulttext_EN, &pd.resulttext_JP, "resulttext"},
        {&pd.resulttitle_TC, &pd.resulttitle_EN, &pd.resulttitle_JP, "resulttitle"},
        {&pd.encounter_TC, &pd.encounter_EN, &pd.encounter_JP, "encounter"},
        {&pd.battlechance_TC, &pd.battlechance_EN, &pd.battlechance_JP, "battlechance"},
        {&pd.egr_TC, &pd.egr_EN, &pd.egr_JP, "egr"},
        {&pd.egrb_TC, &pd.egrb_EN, &pd.egrb_JP, "egrb"},
    };
    for (const Triple& x : triples) {
        std::string key = x.key;
        *x.tc = t.get(key + "_TC");
        *x.en = t.get(key + "_EN");
        *x.jp = t.get(key + "_JP");
    }
}
}  // namespace

void build_battle_scene(Engine& e) {
    // The catalogue and the save record come before the player, who reads both when created.
    skill_manager& catalogue = e.create("skill_manager").add<skill_manager>();
    load_catalogue_asset(catalogue, e);
    e.create("player_savedata").add<player_savedata>();  // removes itself: the kept one serves
    functionbattlescene& presets = e.create("functionbattlescene").add<functionbattlescene>();
    presets.language = 0;
    presets.skillID = {9028, 9016, 9016, 9029};
    presets.point = 5000;
    presets.akuma = presets.knight = presets.mace = presets.wolf = presets.goblin = 1;
    scenemanager& scenes = e.create("scenemanager").add<scenemanager>();
    build_audiomanager(e, kBattleMusic);

    TextTable texts = TextTable::load(e, "battle");
    game_manager& gm = e.create("game_manager").add<game_manager>();
    player_data_& pd = e.create("player_data_").add<player_data_>();
    set_fixed_texts(pd, texts);

    build_battle_hud(e, pd, gm, texts);
    build_stats_panel(e, pd, texts);
    build_result_panel(e, pd, gm, texts);
    build_run_result_and_tips(e, pd, texts);
    build_developer_panel(e, presets, scenes, pd);
}

}  // namespace dawn::game
