// The world map in the scene: reads the Tiled map from the assets folder and builds its
// objects (tile layers, walls, zones, map enemies, hint areas, points) and places the player.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math.hpp"
#include "engine/object.hpp"
#include "game/map/map_data.hpp"

namespace dawn {
class Engine;
}

namespace dawn::game {

// Drawing order of the figures standing on the map (its enemies and bosses), and of the hero,
// drawn over them: a fight lost in contact leaves the hero standing on its enemy, in view.
inline constexpr int kMapFigureOrder = 100;
inline constexpr int kMapHeroOrder = kMapFigureOrder + 10;

// The battle scene's map, under the assets folder.
inline constexpr const char* kWorldMapFile = "maps/world.tmj";
// The folder of a file under the assets folder: the part before its last slash.
std::string folder_of(const std::string& file);
// Reads a map file (a path under the assets folder) with the tilesets beside it, each only
// when it is a regular file within the assets' cap; the error names the file.
MapParse load_map_file(Engine& e, const std::string& file);

// The objects made from a map.
struct WorldMap {
    GameObject* root = nullptr;  // "world_map"; none when the map could not be loaded
    std::vector<GameObject*> zones, enemies, hints, points;  // in the map's order
    std::unordered_map<int, GameObject*> by_id;              // the map editor's object ids
    Vec2 start;                                              // where the player begins
    std::shared_ptr<const MapData> data;                     // the map it was made from
};

// Builds the map's objects with their behaviours (meetEmemyZone, enemy_onmap, roadobject,
// tppoint); `folder` is the map's folder under the assets folder, where the tileset images
// are found.
WorldMap build_map_objects(Engine& e, const MapData& map, const std::string& folder);

}  // namespace dawn::game
