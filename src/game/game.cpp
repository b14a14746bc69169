/*
 * Connects the game to an engine by binding strings to member functions and build indices to scene
 * builders. Whoever holds only a name or a number can then reach the code behind it. The classes
 * listed here are bound directly, while the other areas add their own operations to the same
 * registry through one function each. Installing does both steps on one engine, operations first.
 */
#include "game/game.hpp"

#include "engine/engine.hpp"
#include "game/ads/ad_operations.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/battle/battle_operations.hpp"
#include "game/flow/functionbattlescene.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/map/map_overview.hpp"
#include "game/map/map_speed.hpp"
#include "game/map/world_map_warp.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/scenes/touch_layouts.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skills_.hpp"
#include "game/start/start_operations.hpp"
#include "game/ui/ui_operations.hpp"

namespace dawn::game {

// Each registrar call names a type, and the chained add calls bind a string to one of its member
// functions. The strings are independent of the C++ names: renaming a method leaves its string as
// it was, and whoever calls by the old string depends on that.
void register_operations(Registry& r) {
    r.registrar<scenemanager>("scenemanager").add("goScene", &scenemanager::goScene);
    r.registrar<quit_confirm>("quit_confirm").add("quit", &quit_confirm::quit).add("ask", &quit_confirm::ask);
    r.registrar<player_savedata>("player_savedata")
        .add("Save", &player_savedata::Save)
        .add("Load", &player_savedata::Load);
    r.registrar<functionbattlescene>("functionbattlescene")
        .add("saveSetting", &functionbattlescene::saveSetting);
    r.registrar<skill_manager>("skill_manager").add("checkSkill", &skill_manager::checkSkill);
    r.registrar<skills_>("skills_")
        .add("setSkillgroup", &skills_::setSkillgroup)
        .add("setSkillButton", &skills_::setSkillButton)
        .add("setUpgradebuttonID", &skills_::setUpgradebuttonID)
        .add("randomSetPlayerskill", &skills_::randomSetPlayerskill)
        .add("setGatchaSkill", &skills_::setGatchaSkill);
    using pd = player_data_;
    r.registrar<pd>("player_data_")
        .add("checkclass", &pd::checkclass)
        .add("comfirmNewState", &pd::comfirmNewState)
        .add("setplayerspeed", &pd::setplayerspeed)
        .add("open_Player_data", &pd::open_Player_data)
        .add("UpdateExpText", &pd::UpdateExpText)
        .add("UpdateMaxExp", &pd::UpdateMaxExp)
        .add("LevelUp", &pd::LevelUp)
        .add("showup_Joystick", &pd::showup_Joystick)
        .add("get_Exp_", &pd::get_Exp_)
        .add("playerUGUI_L", &pd::playerUGUI_L)
        .add("playerUGUI_R", &pd::playerUGUI_R)
        .add("playerUGUI_L_battleresult", &pd::playerUGUI_L_battleresult)
        .add("check_Tips_Language", &pd::check_Tips_Language);
    // These calls fill the same registry; an area left out here would have none of its operations
    // registered by this function.
    register_audio_operations(r);
    register_ui_operations(r);
    register_battle_operations(r);
    register_start_operations(r);
    register_ad_operations(r);
    register_map_operations(r);
    register_overview_operations(r);
    register_map_speed_operations(r);
}

// Hands the builders over as callables and builds nothing itself. The indices are the ones scene
// loads ask for, so an index and its builder must change together.
void register_scenes(Engine& engine) {
    engine.register_scene(kLogoScene, "logo", &build_logo_scene);
    // Each scene's layout for thumbs goes over its own, on a phone's screen only.
    engine.register_scene(kStartScene, "start", [](Engine& e) {
        // The scene is built first because the touch layout is placed over what the builder made;
        // the index tells the layout which scene it is for.
        build_start_scene(e);
        add_touch_layout(e, kStartScene);
    });
    engine.register_scene(kBattleScene, "battle", [](Engine& e) {
        build_battle_scene(e);
        add_touch_layout(e, kBattleScene);
    });
}

void install(Engine& engine) {
    register_operations(engine.operations());
    register_scenes(engine);
}

}  // namespace dawn::game
