#include "game/battle/game_manager.hpp"

namespace dawn::game {

Sequence game_manager::joystickshowUP() {
    // It may run on another object (the experience display starts it on the player), so it
    // checks that the controller is still there after its wait.
    ObjRef<game_manager> self(this);
    co_await wait(0.1f);
    if (!self) co_return;
    battle_ing = false;
    arlet_count = true;
    if (auto* a = joystick_A.get()) a->set_active(true);
    if (auto* b = joystick_B.get()) b->set_active(true);
    if (auto* j = joystick.get()) j->handle_range = 1;
}

}  // namespace dawn::game
