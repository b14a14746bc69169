// Scene builders: each creates its scene's objects, sets their fields and binds controls.
#pragma once

#include "game/flow/scene_index.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

void build_logo_scene(Engine& engine);
void build_start_scene(Engine& engine);
void build_battle_scene(Engine& engine);

// Which map the battle scene walks: the world map, or the small test map that battle tests
// are laid out on (walls, one zone and one map enemy close to the start).
enum class BattleMap { world, test };
void build_battle_scene_on(Engine& engine, BattleMap map);

}  // namespace dawn::game
