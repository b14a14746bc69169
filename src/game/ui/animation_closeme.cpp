#include "game/ui/animation_closeme.hpp"

namespace dawn::game {

void animation_closeme::closeMe() { engine().destroy(object()); }

}  // namespace dawn::game
