/*
 * Passes the player's touch on a map enemy not yet touched to the battle controller, which may
 * refuse it.
 */
#include "game/battle/enemy_onmap.hpp"

#include "game/battle/game_manager.hpp"

namespace dawn::game {

void enemy_onmap::on_trigger_enter(GameObject& other) {
    if (other.tag() != "Player" || istouched) return;
    if (auto* gm = engine().find<game_manager>()) gm->touch_map_enemy(*this);
}

}  // namespace dawn::game
