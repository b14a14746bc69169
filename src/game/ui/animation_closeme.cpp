/*
 * Switches the owning object off without destroying it.
 */
#include "game/ui/animation_closeme.hpp"

namespace dawn::game {

void animation_closeme::closeMe() { object().set_active(false); }

}  // namespace dawn::game
