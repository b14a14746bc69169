// Scene builders: each creates its scene's objects, sets their fields and binds controls.
#pragma once

namespace dawn {
class Engine;
}

namespace dawn::game {

void build_title_scene(Engine& engine);

}  // namespace dawn::game
