/*
 * Adds to actionbar while counting, with no upper limit here.
 */
#include "game/battle/enemy_data_.hpp"

namespace dawn::game {

void enemy_data_::update() {
    if (counting) actionbar += frame_time() * enemySpeed * static_cast<float>(timescale_modify);
}

}  // namespace dawn::game
