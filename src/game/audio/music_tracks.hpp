// The music by track: what the synthesizer makes for each, and where the game plays it.
#pragma once

#include <array>

namespace dawn::game {

inline constexpr int kStartMusic = 0;   // the start page's loop
inline constexpr int kBattleMusic = 1;  // the battle scene's first loop: the first three regions
inline constexpr int kSecondRegionsMusic = 2;
inline constexpr int kThirdRegionsMusic = 3;
inline constexpr int kBossMusic = 4;     // a boss fight's loop
inline constexpr int kVictorySting = 5;  // a boss beaten: heard once, then the map's loop again
inline constexpr int kMusicTracks = 6;

// The loop of each set of three regions, in the map's order.
inline constexpr std::array<int, 3> kRegionSetMusic = {kBattleMusic, kSecondRegionsMusic, kThirdRegionsMusic};

}  // namespace dawn::game
