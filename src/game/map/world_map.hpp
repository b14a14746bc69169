// The world map in the scene: reads the Tiled map from the assets folder and builds its
// objects (tile layers, walls, zones, map enemies, hint areas, points) and places the player.
#pragma once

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

// The battle scene's map, under the assets folder.
inline constexpr const char* kWorldMapFile = "maps/world.tmj";
// Reads a map file (a path under the assets folder) with the tilesets beside it, each only
// when it is a regular file within the assets' cap; the error names the file.
MapParse load_map_file(Engine& e, const std::string& file);

// The objects made from a map.
struct WorldMap {
    GameObject* root = nullptr;  // "world_map"; none when the map could not be loaded
    std::vector<GameObject*> zones, enemies, hints, points;  // in the map's order
    std::unordered_map<int, GameObject*> by_id;              // the map editor's object ids
    Vec2 start;                                              // where the player begins
};

// Builds the map's objects with their behaviours (meetEmemyZone, enemy_onmap, roadobject,
// tppoint); `folder` is the map's folder under the assets folder, where the tileset images
// are found.
WorldMap build_map_objects(Engine& e, const MapData& map, const std::string& folder);

// Puts the player (its body, when it has one) on a point.
void place_player(GameObject& player, Vec2 at);

class game_manager;

// The battle scene's map: the world map, with the map player and its camera on the start
// point. A map that cannot be loaded is reported to the log as an error, and the small test
// map stands in so that the scene can still be played.
WorldMap build_world_map(Engine& e, game_manager& gm, Joystick& stick);

}  // namespace dawn::game
