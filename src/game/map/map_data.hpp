// The world map as plain data, read from the Tiled map editor's JSON map (.tmj) and its
// tilesets (.tsj): tile layers, the walls of the collision layer, and the objects of the
// object layers with their custom properties. No scene objects: the builder makes those.
//
// World units: one tile is one unit; x grows to the right and y upwards, the map's bottom
// left corner at (0, 0).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/widgets.hpp"
#include "game/map/tppoint_state.hpp"

namespace dawn::game {

// An axis-aligned area in world units.
struct MapArea {
    Vec2 centre;
    Vec2 size;
    bool round = false;  // a wall: a lone solid tile (a trunk, a post), whose collider is a disc
    // Whether the point lies inside the area or on its edge.
    bool holds(Vec2 p) const;
};

// What every map object has.
struct MapObject {
    int id = 0;  // the map editor's object id, unique in the map
    std::string name;
    MapArea area;
    uint32_t tile = 0;    // the tile that shows the object (a tile object), 0 for none
    bool visible = true;  // false: starts hidden (set in the editor; always so for a portal)
};

// An encounter zone (`meetEmemyZone`).
struct MapZone : MapObject {
    float enemyLevel = 1;
    int region = 0;  // the region it lies in: its battles stand on that region's backdrop
};

// A fixed enemy standing on the map (`enemy_onmap`).
struct MapEnemy : MapObject {
    int enemyLevel = 1;
    bool is_boss = false;
    bool extraplus = false;
    int e_hp = 0, e_atk = 0, e_def = 0, e_spd = 0, e_exp = 0;
    int portal = 0;  // id of the point shown when the enemy is beaten, 0 for none
    int region = 0;  // the region it stands in (the battle's backdrop)
};

// A hint area (`roadobject`) with its tip in the three languages.
struct MapHint : MapObject {
    std::string tips_TC, tips_EN, tips_JP;
};

// A teleport point or the exit (`tppoint`).
struct MapPoint : MapObject {
    tppointState pointstate = tppointState::tp;
    int target = 0;  // id of the object a teleport sends the player to
};

// A region of the map (`region`): an area whose name, the battle texts' entry of the object's
// name, shows on the first arrival.
struct MapRegion : MapObject {};

struct MapLayer {
    std::string name;
    std::vector<uint32_t> tiles;  // width x height ids, top row first
};

struct MapData {
    int width = 0, height = 0;                 // in tiles
    int tile_width = 0, tile_height = 0;       // in pixels of the tileset images
    std::vector<TileLayer::Tileset> tilesets;  // images are file names beside the map
    std::vector<MapLayer> layers;              // the drawn tile layers, bottom first
    std::vector<MapArea> walls;                // the collision layer's solid tiles, merged into rectangles;
                                               // a tile with no solid side neighbour is round
    std::vector<MapZone> zones;
    std::vector<MapEnemy> enemies;
    std::vector<MapHint> hints;
    std::vector<MapPoint> points;
    std::vector<MapRegion> regions;
    Vec2 start;  // where the player begins

    // The object with the id, or none.
    const MapObject* object(int id) const;
};

struct MapParse {
    std::optional<MapData> map;
    std::string error;  // why there is no map: names the layer or object and property
};

// Reads a tileset file named in the map (a plain file name beside the map); none when it
// cannot be read.
using TilesetReader = std::function<std::optional<std::string>(const std::string& file)>;

// The map's text to data. Never throws; bad data gives an error and no map.
MapParse parse_map(std::string_view tmj, const TilesetReader& read_tileset);

// Whether a name from a map file may be used as a file beside it: no folders, no "..",
// nothing hidden.
bool plain_file_name(std::string_view name);

}  // namespace dawn::game
