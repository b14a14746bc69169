#include "game/game.hpp"

#include "engine/engine.hpp"
#include "game/save/functionbattlescene.hpp"
#include "game/save/player_savedata.hpp"
#include "game/save/scenemanager.hpp"
#include "game/scenes/scenes.hpp"
#include "game/skills/skill_manager.hpp"
#include "game/skills/skills_.hpp"

namespace dawn::game {

void register_operations(Registry& r) {
    r.add("scenemanager", "goScene", &scenemanager::goScene);
    r.add("player_savedata", "Save", &player_savedata::Save);
    r.add("player_savedata", "Load", &player_savedata::Load);
    r.add("functionbattlescene", "saveSetting", &functionbattlescene::saveSetting);
    r.add("skill_manager", "checkSkill", &skill_manager::checkSkill);
    r.add("skills_", "setSkillgroup", &skills_::setSkillgroup);
    r.add("skills_", "setSkillButton", &skills_::setSkillButton);
    r.add("skills_", "setUpgradebuttonID", &skills_::setUpgradebuttonID);
    r.add("skills_", "randomSetPlayerskill", &skills_::randomSetPlayerskill);
    r.add("skills_", "setGatchaSkill", &skills_::setGatchaSkill);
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
