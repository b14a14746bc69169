// The map's scales: the camera's pixels per world unit, a map figure's art pixel, the map
// player's speed and its feet.
#pragma once

namespace dawn::game {

inline constexpr float kMapPixelsPerUnit = 64;                // the map camera's scale
inline constexpr float kMapArtPixel = 3 / kMapPixelsPerUnit;  // world units per art pixel of a map figure
// The map player's speed at full deflection, in tiles (world units) a second: a two-tile road
// is crossed in half a second of holding, and a tap of a tenth of a second moves under half a
// tile. The scale stays at one tile's art pixel to a screen pixel, which keeps the tiles sharp.
inline constexpr float kMapRunSpeed = 4;
// The map player collides with its feet only, a small circle at the bottom of its figure, so
// its head and shoulders pass over tree tops and water edges and a wall met at an angle is
// slid along.
inline constexpr float kFeetRadius = 0.22f;
inline constexpr float kFeetOffset = -0.72f;  // below the figure's centre; its soles are at -0.94
// A lone solid tile (a trunk, a cactus, a pillar) collides as a disc this wide around the
// tile's centre: narrower than the tile, so that the feet glance off it and pass its sides.
inline constexpr float kPostRadius = 0.36f;

}  // namespace dawn::game
