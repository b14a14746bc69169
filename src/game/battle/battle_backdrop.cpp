#include "game/battle/battle_backdrop.hpp"

#include <algorithm>

#include "game/battle/game_manager.hpp"

namespace dawn::game {

void battle_backdrop::on_enable() {
    Image* p = picture.get();
    const game_manager* gm = engine().find<game_manager>();
    if (!p || !gm) return;
    p->state = "region_" + std::to_string(std::clamp(gm->battle_region, 0, kRegions - 1));
}

}  // namespace dawn::game
