// Scene builders: each creates its scene's objects, sets their fields and binds controls.
#pragma once

namespace dawn {
class Engine;
}

namespace dawn::game {

inline constexpr int kLogoScene = 0;
inline constexpr int kStartScene = 1;
inline constexpr int kBattleScene = 2;

void build_logo_scene(Engine& engine);
void build_start_scene(Engine& engine);
void build_battle_scene(Engine& engine);

}  // namespace dawn::game
