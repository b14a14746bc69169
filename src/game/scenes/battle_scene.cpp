/*
 * Assembles the battle scene in one pass, on the world map or the small test map. The save record,
 * managers and player object come first, then the display, the map, the battle view and the
 * panels, whose builders store references to their widgets in the shared player_data_ and
 * game_manager. The closing steps find finished objects by name and hand them to the zone banner
 * and the way pointer, so they must follow every builder.
 */
#include "game/ads/ad_operations.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/flow/functionbattlescene.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/map/hint_placement.hpp"
#include "game/map/way_pointer.hpp"
#include "game/map/world_map.hpp"
#include "game/player/player_data_.hpp"
#include "game/scenes/battle_parts.hpp"
#include "game/scenes/journal_parts.hpp"
#include "game/scenes/scenes.hpp"
#include "game/ui/hidden_under.hpp"
#include "game/ui/save_notice.hpp"
#include "game/ui/text_table.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

void show_on_tap(Button& button, GameObject& panel) {
    // The listener holds an ObjRef instead of the reference, so a tap after the panel is gone
    // finds null and does nothing.
    ObjRef<GameObject> target(&panel);
    button.listeners.push_back([target] {
        if (GameObject* p = target.get()) p->set_active(true);
    });
}

namespace {
// The nine fixed texts that the player's object shows in the current language.
void set_fixed_texts(player_data_& pd, const TextTable& t) {
    const char* suffix[3] = {"_TC", "_EN", "_JP"};
    for (const player_data_::FixedText& f : pd.fixed_texts())
        for (int i = 0; i < 3; ++i) *f.texts[i] = t.get(f.name + std::string(suffix[i]));
    // Index 0 is TC, 1 is EN and 2 is JP, as in the loop above: nextlevel[1] takes the text under
    // "nextlevel_EN".
    for (int i = 0; i < 3; ++i) {
        pd.nextlevel[i] = t.get("nextlevel" + std::string(suffix[i]));
        pd.nextlevelexp[i] = t.get("nextlevelexp" + std::string(suffix[i]));
    }
}
}  // namespace

namespace {
// The way pointer steps off the map screen's controls, its hints and its cards.
void keep_pointer_clear(Engine& e) {
    auto* pointer = e.find<way_pointer>();
    if (!pointer) return;
    // A name that finds no object is skipped silently, so renaming a control elsewhere drops it
    // from this list without an error.
    for (const char* name :
         {"joystick", "joystick_B", "提早結算button", "stats_button", "tips_button", "map_overview",
          "meters_box", "meet_enemy_GO_box", "region_card_box", "way_card_box", "run_goal_card_box"})
        if (GameObject* o = e.find_object(name)) pointer->keep_clear.emplace_back(o);
    // Stops at the first missing index: with skill_icon[0], [1] and [3] present, [3] would never
    // be added.
    for (int i = 0; GameObject* icon = e.find_object("skill_icon[" + std::to_string(i) + "]"); ++i)
        pointer->keep_clear.emplace_back(icon);
    if (auto* place = e.find<hint_placement>())
        for (const auto& tip : place->tips) pointer->keep_clear.push_back(tip);
}
}  // namespace

void build_battle_scene(Engine& e) { build_battle_scene_on(e, BattleMap::world); }

void build_battle_scene_on(Engine& e, BattleMap map) {
    // The catalogue and the save record come before the player, who reads both when created.
    build_catalogue_and_save(e);
    functionbattlescene& presets = e.create("functionbattlescene").add<functionbattlescene>();
    presets.language = 0;
    presets.skillID = {9028, 9016, 9016, 9029};
    presets.point = 5000;
    presets.akuma = presets.knight = presets.mace = presets.wolf = presets.goblin = 1;
    scenemanager& scenes = e.create("scenemanager").add<scenemanager>();
    build_audiomanager(e, kBattleMusic);

    TextTable texts = TextTable::load(e, "battle");
    game_manager& gm = e.create("game_manager").add<game_manager>();
    e.create("enemy_data_").add<enemy_data_>();
    player_data_& pd = e.create("player_data_").add<player_data_>();
    set_fixed_texts(pd, texts);

    // Comes before the panels because build_stats_panel and build_run_result_and_tips look up
    // stats_button and tips_button by name and leave them unwired if they don't exist yet.
    build_battle_hud(e, pd, gm, texts);
    // Stays default-constructed when the test map is chosen; the map overview and the goal card
    // below receive it either way.
    WorldMap world;
    if (map == BattleMap::world) {
        world = build_world_map(e, gm, *gm.joystick_obj);
    } else {
        build_test_map(e, gm, *gm.joystick_obj);
    }
    build_battle_view(e, gm, texts);
    build_stats_panel(e, pd, texts);
    build_result_panel(e, pd, gm, texts);
    build_run_result_and_tips(e, pd, gm, texts);
    build_battle_moments(e, texts);
    build_map_overview(e, world, texts);
    build_run_goal_card(e, world.data.get());
    build_leave_panel(e, texts);
    build_save_notice(e);
    // Must follow build_result_panel: the developer's experience button is tied to
    // battleresult_panel only if that panel is already there.
    if (e.services().developer) build_developer_panel(e, presets, scenes, pd);
    build_ad_manager(e);
    // The zone banner stands hidden under every dialog (the battle's picture covers it whole)
    // and waits for the map's cards in its place.
    if (GameObject* banner = e.find_object("meet_enemy_GO"))
        if (auto* hide = banner->get<hidden_under>()) {
            // Dialogs that weren't built are passed over, such as developer_panel when the
            // developer service is off.
            for (const char* dialog :
                 {"stats_panel", "battleresult_panel", "endgame_panel", "endgame_ask_panel", "tips_window",
                  "developer_panel", "map_overview_panel"})
                if (GameObject* d = e.find_object(dialog)) hide->dialogs.emplace_back(d);
            for (const char* card : {"region_card", "way_card"})
                if (GameObject* c = e.find_object(card)) hide->waits_for.emplace_back(c);
        }
    keep_pointer_clear(e);
}

}  // namespace dawn::game
