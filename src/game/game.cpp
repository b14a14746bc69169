#include "game/game.hpp"

#include "engine/engine.hpp"
#include "game/scenes/scenes.hpp"

namespace dawn::game {

void register_operations(Registry& registry) { (void)registry; }

void register_scenes(Engine& engine) { engine.register_scene(0, "title", &build_title_scene); }

void install(Engine& engine) {
    register_operations(engine.operations());
    register_scenes(engine);
}

}  // namespace dawn::game
