// The game's entry: registers its operations and scenes on an engine.
#pragma once

namespace dawn {
class Engine;
class Registry;
}  // namespace dawn

namespace dawn::game {

// Every operation that controls, animation events, scene triggers and scripts may call.
void register_operations(Registry& registry);
// The scenes by build index.
void register_scenes(Engine& engine);
// Both of the above.
void install(Engine& engine);

}  // namespace dawn::game
