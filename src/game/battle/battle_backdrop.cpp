/*
 * Turns the game manager's battle_region into a sheet name on enabling; without a picture or a
 * manager the old sheet stays.
 */
#include "game/battle/battle_backdrop.hpp"

#include <algorithm>

#include "game/battle/game_manager.hpp"

namespace dawn::game {

std::string battle_backdrop::sheet_of(int region) {
    return "battle_backdrop_" + std::to_string(std::clamp(region, 0, kRegions - 1));
}

void battle_backdrop::on_enable() {
    Image* p = picture.get();
    const game_manager* gm = engine().find<game_manager>();
    if (!p || !gm) return;
    p->sheet = sheet_of(gm->battle_region);
}

}  // namespace dawn::game
