// The world map in the scene: reads the Tiled map from the assets folder and builds its
// objects (tile layers, walls, zones, map enemies, hint areas, points) and places the player.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.hpp"
#include "game/map/map_data.hpp"

namespace dawn::game {

// The battle scene's map, under the assets folder.
inline constexpr const char* kWorldMapFile = "maps/world.tmj";
// No map or tileset file may be larger; a bigger one is damaged or not ours.
inline constexpr size_t kMaxMapFileBytes = 16u << 20;

// Reads a map file (a path under the assets folder) with the tilesets beside it. Only
// regular files of at most kMaxMapFileBytes are read; the error names the file.
MapParse load_map_file(Engine& e, const std::string& file);

// The objects made from a map.
struct WorldMap {
    GameObject* root = nullptr;  // "world_map"; none when the map could not be loaded
    std::vector<GameObject*> zones, enemies, hints, points;  // in the map's order
    std::unordered_map<int, GameObject*> by_id;  // the map editor's object ids
};

// Builds the map's objects; `folder` is the map's folder under the assets folder (tileset
// images are found there). The player, when given, stands on the start point.
WorldMap build_map_objects(Engine& e, const MapData& map, const std::string& folder, GameObject* player);

// Loads the world map and builds it; a map that cannot be loaded is reported to the log as
// an error and builds nothing.
WorldMap build_world_map(Engine& e, GameObject* player);

}  // namespace dawn::game
