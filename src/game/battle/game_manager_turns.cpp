// Who acts next: two speed pools drained by the opponent's speed times the streak length.
#include <algorithm>

#include "engine/sequence.hpp"
#include "game/battle/battle_lines.hpp"
#include "game/battle/enemy_data_.hpp"
#include "game/battle/game_manager.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

namespace {
constexpr float kOpeningSeconds = 0.4f;
constexpr float kStepSeconds = 0.3f;  // decision, announcement and hit each take this long
}  // namespace

// setplayerspeed runs before playerspeed_sp is read, so the pool is filled with the value it
// leaves behind. Both streaks restart with the pools.
void game_manager::resetSpeed() {
    if (pdata) pdata->setplayerspeed();
    remainning_PlayerSpd = pdata ? pdata->playerspeed_sp : 0;
    playercombo = 0;
    enemycombo = 0;
    remainning_EnemySpd = edata ? edata->enemySpeed : 0;
}

// Equal speeds give the player the opening. With speeds 30 and 20 the player opens and keeps 10,
// the enemy acts and drains its 20 to 0, the player acts on the last 10, and then both pools
// refill.
Sequence game_manager::StartBattle_() {
    co_await wait(kOpeningSeconds);
    resetSpeed();
    for (auto& b : playerbutton)
        if (Button* button = b.get()) button->interactable = false;
    const bool player_first = remainning_PlayerSpd >= remainning_EnemySpd;
    add_battleData(
        battle_line(player_first ? BattleLine::opening_player : BattleLine::opening_enemy, log_language()));
    co_await wait(kStepSeconds);
    const float enemy_speed = edata ? edata->enemySpeed : 0;
    const float player_speed = pdata ? pdata->playerspeed_sp : 0;
    if (player_first) {
        remainning_PlayerSpd -= enemy_speed * (playercombo + 1);
        playerAttack();
    } else {
        remainning_EnemySpd -= player_speed * (enemycombo + 1);
        enemyTurn();
    }
}

// The side with the larger positive pool acts, the player on a tie. When neither pool is positive
// they are refilled and the decision starts again.
Sequence game_manager::battlePhase() {
    // These refer to the members themselves, so the refill by resetSpeed below is seen at once
    // through P and E.
    float& P = remainning_PlayerSpd;
    float& E = remainning_EnemySpd;
    bool player_acts = P > 0 && P >= E;
    if (!player_acts && !(E >= P && E > 0)) {
        resetSpeed();
        // Two sides without speed would refill for ever: the tie goes to the player.
        if (P > 0 || E > 0) {
            start_sequence(battlePhase());
            co_return;
        }
        player_acts = true;
    }
    co_await wait(kStepSeconds);
    if (player_acts) {
        add_battleData(battle_line(BattleLine::phase_player, log_language()));
        enemycombo = 0;
        // Each further turn in a row costs more: against enemy speed 20 a streak of 0 costs 20 and
        // a streak of 1 costs 40. The floor of 0 keeps an overdrawn pool from carrying a debt.
        P = std::max(0.0f, P - (edata ? edata->enemySpeed : 0) * (playercombo + 1));
    } else {
        add_battleData(battle_line(BattleLine::phase_enemy, log_language()));
        playercombo = 0;
        E = std::max(0.0f, E - (pdata ? pdata->playerspeed_sp : 0) * (enemycombo + 1));
    }
    co_await wait(kStepSeconds);
    if (player_acts)
        playerAttack();
    else
        enemyTurn();
}

void game_manager::playerTurn() { playerAttack(); }

void game_manager::playerclickButton(int buttonID) { (void)buttonID; }

void game_manager::setTimeScale(int time) { engine().set_time_scale(static_cast<float>(time)); }

void game_manager::setDefaultTimeScale(int time) {
    // The value is copied into both data objects, which keep their own field for it.
    defaultTimeScale = time;
    if (pdata) pdata->timescale_modify = time;
    if (edata) edata->timescale_modify = time;
}

}  // namespace dawn::game
