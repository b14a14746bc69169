/*
 * Binds operation names to the battle controller's methods under "game_manager". Methods that
 * share one plain signature go through a table and a loop, and the others are added one by one
 * after it. The names are strings, so the compiler catches a misspelt method but not a misspelt
 * name.
 */
#include "game/battle/battle_operations.hpp"

#include "engine/registry.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"

namespace dawn::game {

void register_battle_operations(Registry& r) {
    using gm = game_manager;
    // The element type admits only methods that take nothing and return nothing. endgameresult and
    // EndGameResult are two methods told apart by case alone, so a slip of case in an entry still
    // compiles and binds the other one.
    const std::pair<const char*, void (gm::*)()> plain[] = {
        {"meetEnemy", &gm::meetEnemy},
        {"Hp_reset", &gm::Hp_reset},
        {"resetSpeed", &gm::resetSpeed},
        {"playerTurn", &gm::playerTurn},
        {"playerAttack", &gm::playerAttack},
        {"enemyTurn", &gm::enemyTurn},
        {"playerHP_change", &gm::playerHP_change},
        {"reset_battle_word_Data", &gm::reset_battle_word_Data},
        {"Enemy_dead", &gm::Enemy_dead},
        {"Player_dead", &gm::Player_dead},
        {"closeallenemy", &gm::closeallenemy},
        {"closeboss", &gm::closeboss},
        {"End_battle", &gm::End_battle},
        {"decreasce_Explore", &gm::decreasce_Explore},
        {"endgameresult", &gm::endgameresult},
        {"EndGameResult", &gm::EndGameResult},
        {"half_EndGameResult", &gm::half_EndGameResult},
        {"Watch_AD_doubleReward", &gm::Watch_AD_doubleReward},
        {"AfterWatch_AD_getReward", &gm::AfterWatch_AD_getReward},
        {"Get_result_backHome", &gm::Get_result_backHome},
        {"calltransition_anim", &gm::calltransition_anim},
        {"getreward", &gm::getreward},
        {"checkSkill", &gm::checkSkill},
    };
    auto ops = r.registrar<gm>("game_manager");
    for (const auto& [name, fn] : plain) ops.add(name, fn);
    // Each method is passed to add directly, so its signature need not match the table's.
    ops.add("StartBattle", &gm::StartBattle)
        .add("set_enemy", &gm::set_enemy)
        .add("changeEnemylvl", &gm::changeEnemylvl)
        .add("playerclickButton", &gm::playerclickButton)
        .add("setTimeScale", &gm::setTimeScale)
        .add("setDefaultTimeScale", &gm::setDefaultTimeScale)
        .add("add_battleData", &gm::add_battleData)
        // The hand-back to the map is a timed sequence; as an operation it starts on the controller.
        .add("joystickshowUP", &gm::start_joystickshowUP);
}

}  // namespace dawn::game
