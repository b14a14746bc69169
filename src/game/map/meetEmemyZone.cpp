/*
 * Hands the zone's enemy level and region to the battle controller when the player enters, and
 * withdraws the zone flag on leaving.
 */
#include "game/map/meetEmemyZone.hpp"

#include "engine/format.hpp"
#include "game/battle/game_manager.hpp"

namespace dawn::game {

void meetEmemyZone::on_trigger_enter(GameObject& other) {
    if (other.tag() != "Player") return;
    game_manager* gm = engine().find<game_manager>();
    if (!gm) return;
    gm->setmeetenemy_GO(true, float_text(enemyLevel));
    gm->arlet_zone = true;
    gm->enemyLv = cut_to_int(enemyLevel);
    gm->bossfight = false;
    gm->battle_region = region;
}

void meetEmemyZone::on_trigger_exit(GameObject& other) {
    if (other.tag() != "Player") return;
    game_manager* gm = engine().find<game_manager>();
    if (!gm) return;
    // Only the flag and the notice are taken back; enemyLv and battle_region keep this zone's
    // values.
    gm->arlet_zone = false;
    gm->setmeetenemy_GO(false, float_text(enemyLevel));
}

}  // namespace dawn::game
