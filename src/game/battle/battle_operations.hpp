// The operations of the battle controller, the enemy record, the map player and the camera.
#pragma once

namespace dawn {
class Registry;
}

namespace dawn::game {

void register_battle_operations(Registry& registry);

}  // namespace dawn::game
