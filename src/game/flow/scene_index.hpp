// The scenes' build indices: what a load asks for (0 the logo, 1 the start scene, 2 the battle).
#pragma once

namespace dawn::game {

inline constexpr int kLogoScene = 0;
inline constexpr int kStartScene = 1;
inline constexpr int kBattleScene = 2;

}  // namespace dawn::game
