// The operations of the start scene's stats panel, skill screens and front end.
#pragma once

namespace dawn {
class Registry;
}

namespace dawn::game {

void register_start_operations(Registry& registry);

}  // namespace dawn::game
