#include "game/battle/game_manager.hpp"

namespace dawn::game {

Sequence game_manager::joystickshowUP() {
    co_await wait(0.1f);
    battle_ing = false;
    arlet_count = true;
    if (auto* a = joystick_A.get()) a->set_active(true);
    if (auto* b = joystick_B.get()) b->set_active(true);
    if (auto* j = joystick.get()) j->handle_range = 1;
}

}  // namespace dawn::game
