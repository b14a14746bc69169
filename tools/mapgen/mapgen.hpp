// The world map's generator: the tileset image drawn from pixel data written here, and the
// map itself (layers, walls and objects) laid out region by region.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapgen {

// The tileset: 8 x 11 tiles of 64 x 64 pixels, each drawn on a 16 x 16 grid of art pixels.
inline constexpr int kTilePixels = 64;
inline constexpr int kArtPixels = 16;
inline constexpr int kTilesetColumns = 8;
inline constexpr int kTileCount = 88;

// Nine regions, each with six tiles in this order.
inline constexpr int kRegions = 9;
enum RegionTile { ground, ground_b, zone_ground, path, wall, obstacle, kRegionTiles };
// The shared tiles after the regions'.
enum SharedTile {
    water = kRegions * kRegionTiles,
    bridge,
    sign,
    teleport_pad,
    portal_gate,
    exit_gate,
    enemy_mark,
    boss_mark,
    flowers,
    stone,
    // Overlays of the edges layer: the rim of tall grass on its sides toward other ground, one
    // tile for each set of sides (zone_rim + mask - 1; mask bits: 1 north, 2 east, 4 south,
    // 8 west), then the shadow a hedge casts on the ground below it.
    zone_rim,
    hedge_shadow = zone_rim + 15,
    // Signposts with an arrow, beside the road where it turns.
    arrow_east,
    arrow_west,
    arrow_south,
    arrow_north,
};
enum RimSide { rim_north = 1, rim_east = 2, rim_south = 4, rim_west = 8 };
inline int region_tile(int region, RegionTile t) { return region * kRegionTiles + t; }

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

// The tileset image, row-major, kTilesetColumns x rows tiles.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgba> pixels;
};
Image draw_tileset();

// Writes world.tmj beside the tileset files into the folder.
std::string world_map_json(const std::string& tileset_file);
std::string tileset_json(const std::string& image_file, int image_width, int image_height);

}  // namespace mapgen
