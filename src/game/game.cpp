#include "game/game.hpp"

#include "engine/engine.hpp"
#include "game/ads/ad_operations.hpp"
#include "game/audio/audio_setup.hpp"
#include "game/battle/battle_operations.hpp"
#include "game/flow/functionbattlescene.hpp"
#include "game/flow/quit_confirm.hpp"
#include "game/flow/scenemanager.hpp"
#include "game/map/world_map_warp.hpp"
#include "game/player/player_data_.hpp"
#include "game/save/player_savedata.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skills_.hpp"
#include "game/start/start_operations.hpp"

namespace dawn::game {

void register_operations(Registry& r) {
    r.add("scenemanager", "goScene", &scenemanager::goScene);
    r.add("quit_confirm", "quit", &quit_confirm::quit);
    r.add("quit_confirm", "ask", &quit_confirm::ask);
    r.add("player_savedata", "Save", &player_savedata::Save);
    r.add("player_savedata", "Load", &player_savedata::Load);
    r.add("functionbattlescene", "saveSetting", &functionbattlescene::saveSetting);
    r.add("skill_manager", "checkSkill", &skill_manager::checkSkill);
    r.add("skills_", "setSkillgroup", &skills_::setSkillgroup);
    r.add("skills_", "setSkillButton", &skills_::setSkillButton);
    r.add("skills_", "setUpgradebuttonID", &skills_::setUpgradebuttonID);
    r.add("skills_", "randomSetPlayerskill", &skills_::randomSetPlayerskill);
    r.add("skills_", "setGatchaSkill", &skills_::setGatchaSkill);
    r.add("player_data_", "checkclass", &player_data_::checkclass);
    r.add("player_data_", "comfirmNewState", &player_data_::comfirmNewState);
    r.add("player_data_", "setplayerspeed", &player_data_::setplayerspeed);
    r.add("player_data_", "open_Player_data", &player_data_::open_Player_data);
    r.add("player_data_", "UpdateExpText", &player_data_::UpdateExpText);
    r.add("player_data_", "UpdateMaxExp", &player_data_::UpdateMaxExp);
    r.add("player_data_", "LevelUp", &player_data_::LevelUp);
    r.add("player_data_", "showup_Joystick", &player_data_::showup_Joystick);
    r.add("player_data_", "get_Exp_", &player_data_::get_Exp_);
    r.add("player_data_", "playerUGUI_L", &player_data_::playerUGUI_L);
    r.add("player_data_", "playerUGUI_R", &player_data_::playerUGUI_R);
    r.add("player_data_", "playerUGUI_L_battleresult", &player_data_::playerUGUI_L_battleresult);
    r.add("player_data_", "check_Tips_Language", &player_data_::check_Tips_Language);
    register_audio_and_effect_operations(r);
    register_battle_operations(r);
    register_start_operations(r);
    register_ad_operations(r);
    register_map_operations(r);
}

void register_scenes(Engine& engine) {
    engine.register_scene(kLogoScene, "logo", &build_logo_scene);
    engine.register_scene(kStartScene, "start", &build_start_scene);
    engine.register_scene(kBattleScene, "battle", &build_battle_scene);
}

void install(Engine& engine) {
    register_operations(engine.operations());
    register_scenes(engine);
}

}  // namespace dawn::game
