// The map reader: a small map of every object kind, the table of damaged maps it refuses
// with a message naming the object and property, and the files it will not read.
#include "game/map/map_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/engine.hpp"
#include "engine/platform.hpp"
#include "game/map/world_map.hpp"
#include "support/run_binary.hpp"

using namespace dawn;
using namespace dawn::game;
using json = nlohmann::json;

namespace {

// 4 x 3 tiles of 32 pixels; the collision layer's bottom row and right column are solid.
const char* kSmallMap = R"json({
  "type": "map", "orientation": "orthogonal", "infinite": false,
  "width": 4, "height": 3, "tilewidth": 32, "tileheight": 32,
  "tilesets": [{"firstgid": 1, "source": "tiles.tsj"}],
  "layers": [
    {"type": "tilelayer", "name": "ground", "width": 4, "height": 3, "data": [1,1,1,1, 1,2,2,1, 1,1,1,1]},
    {"type": "tilelayer", "name": "collision", "width": 4, "height": 3, "visible": false,
     "data": [0,0,0,3, 0,0,0,3, 3,3,3,3]},
    {"type": "objectgroup", "name": "objects", "objects": [
      {"id": 1, "name": "player_start", "type": "player_start", "point": true, "x": 16, "y": 16},
      {"id": 2, "name": "zone", "type": "meetEmemyZone", "x": 0, "y": 0, "width": 64, "height": 32,
       "properties": [{"name": "enemyLevel", "type": "float", "value": 7.9}]},
      {"id": 3, "name": "boss", "type": "enemy_onmap", "gid": 4, "x": 32, "y": 64, "width": 32, "height": 32,
       "properties": [{"name": "enemyLevel", "type": "int", "value": 25}, {"name": "is_boss", "type": "bool", "value": true},
                      {"name": "extraplus", "type": "bool", "value": true}, {"name": "e_hp", "type": "int", "value": 250},
                      {"name": "e_atk", "type": "int", "value": 6}, {"name": "e_def", "type": "int", "value": 6},
                      {"name": "e_spd", "type": "int", "value": 2}, {"name": "e_exp", "type": "int", "value": 2500},
                      {"name": "portal", "type": "object", "value": 4}]},
      {"id": 4, "name": "portal", "type": "tppoint", "x": 64, "y": 0, "width": 32, "height": 32,
       "properties": [{"name": "pointstate", "type": "string", "value": "tp"}, {"name": "target", "type": "object", "value": 5}]},
      {"id": 5, "name": "back", "type": "tppoint", "x": 0, "y": 32, "width": 32, "height": 32,
       "properties": [{"name": "pointstate", "type": "int", "value": 0}, {"name": "target", "type": "object", "value": 4}]},
      {"id": 6, "name": "exit", "type": "tppoint", "x": 64, "y": 32, "width": 32, "height": 32,
       "properties": [{"name": "pointstate", "type": "string", "value": "gameclear"}]},
      {"id": 7, "name": "sign", "type": "roadobject", "x": 32, "y": 0, "width": 32, "height": 64,
       "properties": [{"name": "tips_TC", "type": "string", "value": "走"}, {"name": "tips_EN", "type": "string", "value": "Walk"},
                      {"name": "tips_JP", "type": "string", "value": "歩く"}]}
    ]}
  ]
})json";

// The sheet is 64 x 64 pixels cut into 32 pixel tiles, so 2 columns and 4 tiles. With firstgid 1
// in the map, the tile numbers it holds run from 1 to 4; the boss's gid 4 is the last one that
// resolves, and the damage table uses 9 as a number outside the range.
const char* kSmallTileset =
    R"json({"type": "tileset", "image": "tiles.png", "imagewidth": 64, "imageheight": 64,
  "tilewidth": 32, "tileheight": 32, "tilecount": 4, "columns": 2, "margin": 0, "spacing": 0})json";

// Parses without touching the disk: the callback stands in for the folder beside the map and
// answers for one name, tiles.tsj. Tests that damage the tileset pass their own text as tsj; the
// others get the sound one.
MapParse parse(const std::string& tmj, const std::string& tsj = kSmallTileset) {
    return parse_map(tmj, [&](const std::string& file) -> std::optional<std::string> {
        // Any other name yields nullopt, which the reader must turn into its "cannot be read"
        // message rather than a crash or an empty tileset.
        if (file == "tiles.tsj") return tsj;
        return std::nullopt;
    });
}

// Checks the conversion from the file's pixels, with y growing downwards, to world units of one
// tile, with y growing upwards. With 32 pixel tiles and a height of 3, x becomes x / 32 and y
// becomes 3 - y / 32. The start at pixel (16, 16) therefore lands on (0.5, 2.5).
TEST(MapData, ReadsEveryKindOfObjectInWorldUnits) {
    MapParse p = parse(kSmallMap);
    ASSERT_TRUE(p.map) << p.error;
    const MapData& m = *p.map;
    EXPECT_EQ(m.width, 4);
    EXPECT_EQ(m.height, 3);
    ASSERT_EQ(m.tilesets.size(), 1u);
    EXPECT_EQ(m.tilesets[0].image, "tiles.png");
    ASSERT_EQ(m.layers.size(), 1u) << "the collision layer is not drawn";
    // Index 5 in a map 4 tiles wide is row 1, column 1 (1 * 4 + 1), one of the two cells of the
    // ground layer that hold 2.
    EXPECT_EQ(m.layers[0].tiles[5], 2u);

    // y grows upwards: the top left tile's centre is (0.5, 2.5).
    EXPECT_EQ(m.start, Vec2(0.5f, 2.5f));
    ASSERT_EQ(m.zones.size(), 1u);
    // The level of a zone keeps its fraction, while an enemy's level must be a whole number; the
    // damage table refuses 2.5 there.
    EXPECT_FLOAT_EQ(m.zones[0].enemyLevel, 7.9f);
    // The zone's box covers 64 x 32 pixels from the top left corner, so its middle is pixel (32,
    // 16): x is 32 / 32 = 1 and y is 3 - 16 / 32 = 2.5.
    EXPECT_EQ(m.zones[0].area.centre, Vec2(1, 2.5f));
    EXPECT_EQ(m.zones[0].area.size, Vec2(2, 1));

    ASSERT_EQ(m.enemies.size(), 1u);
    const MapEnemy& boss = m.enemies[0];
    // For an object with a gid, y names the bottom edge, not the top. The boss at (32, 64) thus
    // spans pixels 32 to 64 in y, its middle is (48, 48), and the centre is (1.5, 1.5). Reading y
    // as the top edge would give 0.5 and put it one tile too low.
    EXPECT_EQ(boss.area.centre, Vec2(1.5f, 1.5f)) << "a tile object stands on its bottom left corner";
    EXPECT_EQ(boss.tile, 4u);
    EXPECT_EQ(boss.enemyLevel, 25);
    EXPECT_TRUE(boss.is_boss);
    EXPECT_TRUE(boss.extraplus);
    EXPECT_EQ((std::vector<int>{boss.e_hp, boss.e_atk, boss.e_def, boss.e_spd, boss.e_exp}),
              (std::vector<int>{250, 6, 6, 2, 2500}));
    // The portal is held as the id of the object in the file, not as an index into points; object
    // 4 happens to be points[0].
    EXPECT_EQ(boss.portal, 4);

    // The points keep the order of the file: ids 4, 5 and 6 are indexes 0, 1 and 2.
    ASSERT_EQ(m.points.size(), 3u);
    EXPECT_EQ(m.points[0].target, 5);
    // Nothing in object 4 itself says it is hidden. It is so because the boss's portal property
    // refers to it; object 5, which no enemy names, starts visible.
    EXPECT_FALSE(m.points[0].visible) << "a portal waits hidden for its enemy's defeat";
    EXPECT_TRUE(m.points[1].visible);
    EXPECT_EQ(m.points[1].pointstate, tppointState::tp) << "0 reads as tp";
    EXPECT_EQ(m.points[2].pointstate, tppointState::gameclear);
    EXPECT_EQ(m.object(5)->name, "back");

    ASSERT_EQ(m.hints.size(), 1u);
    EXPECT_EQ(m.hints[0].tips_TC + m.hints[0].tips_EN + m.hints[0].tips_JP, "走Walk歩く");
}

// The reader joins solid cells into larger rectangles. The count, the summed area and the probes
// are checked together because each alone would let a wrong cover through: for example, an overlap
// and a gap of equal size leave the sum unchanged.
TEST(MapData, CollisionTilesBecomeFewRectanglesCoveringExactlyTheSolidCells) {
    MapParse p = parse(kSmallMap);
    ASSERT_TRUE(p.map) << p.error;
    const auto& walls = p.map->walls;
    EXPECT_EQ(walls.size(), 2u) << "the right column's run and the bottom row";
    float area = 0;
    for (const MapArea& w : walls) area += w.size.x * w.size.y;
    // The right column gives 1 x 2 and the bottom row 4 x 1, so 2 + 4 = 6. A cell covered by two
    // rectangles would be counted twice and raise the sum.
    EXPECT_FLOAT_EQ(area, 6) << "six solid cells, none covered twice";
    // Tells whether a point lies strictly inside a wall. The probes use cell centres, such as
    // (3.5, 2.5) for the top right cell, so that none falls on an edge, where the strict
    // comparison would say no.
    auto solid = [&](float x, float y) {
        for (const MapArea& w : walls)
            if (std::fabs(x - w.centre.x) < w.size.x / 2 && std::fabs(y - w.centre.y) < w.size.y / 2)
                return true;
        return false;
    };
    EXPECT_TRUE(solid(3.5f, 2.5f));
    EXPECT_TRUE(solid(0.5f, 0.5f));
    EXPECT_FALSE(solid(2.5f, 1.5f));
}

// One way to spoil the small map: a label for the trace, the edit made on the parsed JSON, and the
// text the refusal must contain.
struct Damage {
    const char* what;
    std::function<void(json&)> change;
    const char* error;  // a part of the message
};

// Returns a reference into the map, so that an edit through it changes the map itself. The index 2
// relies on the object group being the third layer of kSmallMap; reordering the layers there
// breaks each row that edits an object. An unknown id throws, which fails the test instead of
// leaving the map undamaged.
json& object_of(json& map, int id) {
    for (json& o : map["layers"][2]["objects"])
        if (o["id"] == id) return o;
    throw std::runtime_error("no object");
}
json& property(json& map, int id, const char* name) {
    for (json& p : object_of(map, id)["properties"])
        if (p["name"] == name) return p;
    throw std::runtime_error("no property");
}
// Property names are unique within each object of kSmallMap, so one entry goes at most. A name
// that is not there is passed over in silence; the map then still parses and the caller's check
// for a refusal fails.
void drop_property(json& map, int id, const char* name) {
    json& list = object_of(map, id)["properties"];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i]["name"] == name) list.erase(i);
}

// Each row starts from the valid map and should trip the one check it names. Some numbers follow
// from that map: x = 128 is 4 tiles of 32 pixels, exactly the right edge; erasing one of 4 x 3 =
// 12 tiles leaves 11. Retyping object 1 as a hint also takes away the only start, yet the message
// expected is the one about the point. When kSmallMap changes, check ids, sizes and names here
// too.
const Damage kDamages[] = {
    {"zone without level", [](json& m) { drop_property(m, 2, "enemyLevel"); },
     "object 2 \"zone\" (meetEmemyZone): missing property \"enemyLevel\""},
    {"zone level 0", [](json& m) { property(m, 2, "enemyLevel")["value"] = 0; },
     "object 2 \"zone\" (meetEmemyZone): property \"enemyLevel\" must be 1 or more"},
    {"bonus as text", [](json& m) { property(m, 3, "e_hp")["value"] = "250"; },
     "object 3 \"boss\" (enemy_onmap): property \"e_hp\" must be an int, not a string"},
    {"boss flag as number", [](json& m) { property(m, 3, "is_boss")["value"] = 1; },
     "object 3 \"boss\" (enemy_onmap): property \"is_boss\" must be a bool, not an int"},
    {"fractional enemy level", [](json& m) { property(m, 3, "enemyLevel")["value"] = 2.5; },
     "property \"enemyLevel\" must be an int, not a number with a fraction"},
    {"portal to nowhere", [](json& m) { property(m, 3, "portal")["value"] = 99; },
     "object 3 \"boss\" (enemy_onmap): property \"portal\" refers to object 99, which is no tppoint"},
    {"teleport without target", [](json& m) { drop_property(m, 5, "target"); },
     "object 5 \"back\" (tppoint): missing property \"target\""},
    {"teleport to itself", [](json& m) { property(m, 5, "target")["value"] = 5; },
     "refers to the point itself"},
    {"unknown point state", [](json& m) { property(m, 6, "pointstate")["value"] = 7; },
     "object 6 \"exit\" (tppoint): property \"pointstate\" must be tp (0) or gameclear (1)"},
    {"hint without Japanese", [](json& m) { drop_property(m, 7, "tips_JP"); },
     "object 7 \"sign\" (roadobject): missing property \"tips_JP\""},
    {"property twice", [](json& m) { object_of(m, 7)["properties"].push_back(property(m, 7, "tips_EN")); },
     "property \"tips_EN\" is given twice"},
    {"unknown object type", [](json& m) { object_of(m, 7)["type"] = "chest"; }, "unknown type \"chest\""},
    {"object outside the map", [](json& m) { object_of(m, 6)["x"] = 128; },
     "object 6 \"exit\" (tppoint): lies outside the map"},
    {"trigger without area", [](json& m) { object_of(m, 2)["width"] = 0; }, "a trigger needs an area"},
    {"two objects, one id", [](json& m) { object_of(m, 7)["id"] = 2; }, "another object has the same id"},
    {"hint as a point", [](json& m) { object_of(m, 1)["type"] = "roadobject"; },
     "object 1 \"player_start\" (roadobject): a point has no area"},
    {"start gone", [](json& m) { m["layers"][2]["objects"].erase(0); },
     "one object of type player_start, not 0"},
    {"layer too short", [](json& m) { m["layers"][0]["data"].erase(0); },
     "layer \"ground\": \"data\" holds 11 tiles, not 12"},
    {"tile of no tileset", [](json& m) { m["layers"][0]["data"][3] = 9; },
     "tile 3, 0 is tile 9, which no tileset holds"},
    {"flipped tile", [](json& m) { m["layers"][0]["data"][0] = 0x80000001u; }, "flipped"},
    {"compressed layer", [](json& m) { m["layers"][0]["encoding"] = "base64"; }, "\"encoding\" must be csv"},
    {"huge map", [](json& m) { m["width"] = 100000; }, "the map: \"width\" must be from 1 to 1024"},
    {"tileset outside the folder", [](json& m) { m["tilesets"][0]["source"] = "../secret.tsj"; },
     "must be a file name beside the map, not \"../secret.tsj\""},
    {"tileset missing", [](json& m) { m["tilesets"][0]["source"] = "other.tsj"; },
     "tileset \"other.tsj\" cannot be read"},
    {"layers not a list", [](json& m) { m["layers"] = 3; },
     "the map: \"layers\" must be an array, not an int"},
};

TEST(MapData, DamagedMapsGiveAnErrorNamingTheObjectAndProperty) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.what);
        // Parsed afresh for each row, so that one row's damage never carries over into the next.
        json m = json::parse(kSmallMap);
        d.change(m);
        MapParse p = parse(m.dump());
        EXPECT_FALSE(p.map);
        // A search within the message, since the table holds only a part of it. On failure the
        // whole message is printed.
        EXPECT_NE(p.error.find(d.error), std::string::npos) << p.error;
    }
    MapParse not_json = parse("{\"width\": 4,");
    EXPECT_FALSE(not_json.map);
    EXPECT_EQ(not_json.error, "the map is not valid JSON");
    json tileset = json::parse(kSmallTileset);
    // The picture's name is held to the same rule as the tileset's: an absolute path is refused as
    // "../secret.tsj" is in the table.
    tileset["image"] = "/etc/x.png";
    MapParse bad_image = parse(kSmallMap, tileset.dump());
    EXPECT_NE(bad_image.error.find("\"image\" must be a file name beside the map"), std::string::npos)
        << bad_image.error;
}

// The file reader takes only regular files of bounded size from the assets folder.
TEST(MapFile, ReadsOnlyRegularFilesOfBoundedSize) {
    test::TempDir assets;
    // A directory with a map's name, for the case that is not a regular file. The call also
    // creates maps itself, which the files written next need.
    std::filesystem::create_directories(assets.path + "/maps/folder.tmj");
    test::write_file(assets.file("maps/small.tmj"), kSmallMap);
    test::write_file(assets.file("maps/tiles.tsj"), kSmallTileset);
    test::write_file(assets.file("maps/huge.tmj"), "");
    // Grows the empty file to one byte over the cap, the smallest size that must be refused,
    // without the test having to write that many bytes.
    std::filesystem::resize_file(assets.file("maps/huge.tmj"), kAssetReadCap + 1);
    Services s;
    s.assets_dir = assets.path;
    Engine e(std::move(s));

    MapParse ok = load_map_file(e, "maps/small.tmj");
    EXPECT_TRUE(ok.map) << ok.error;
    struct Case {
        const char* file;
        const char* error;
    } cases[] = {
        {"maps/none.tmj", "map maps/none.tmj: No such file or directory"},
        {"maps/folder.tmj", "map maps/folder.tmj: is a directory"},
        {"maps/huge.tmj", "map maps/huge.tmj: larger than"},
    };
    for (const Case& c : cases) {
        MapParse p = load_map_file(e, c.file);
        EXPECT_FALSE(p.map) << c.file;
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the text. The rest, such as the size after "larger than", is left open.
        EXPECT_EQ(p.error.rfind(c.error, 0), 0u) << p.error;
    }
}

// The map read last is used again only while its file and its tileset read the same.
TEST(MapFile, ReadsAgainWhatChangedSinceTheLastRead) {
    test::TempDir assets;
    std::filesystem::create_directories(assets.path + "/maps");
    test::write_file(assets.file("maps/small.tmj"), kSmallMap);
    test::write_file(assets.file("maps/tiles.tsj"), kSmallTileset);
    Services s;
    s.assets_dir = assets.path;
    Engine e(std::move(s));
    ASSERT_TRUE(load_map_file(e, "maps/small.tmj").map);
    // A second read with nothing changed on disk must give the same map as the first.
    EXPECT_EQ(load_map_file(e, "maps/small.tmj").map->layers[0].name, "ground");

    std::string renamed = kSmallMap;
    // The name with its quotes is 8 characters in both spellings, so the file keeps its size. A
    // reader that compared sizes alone would miss this change and hand back "ground".
    renamed.replace(renamed.find("\"ground\""), 8, "\"meadow\"");
    test::write_file(assets.file("maps/small.tmj"), renamed);
    MapParse again = load_map_file(e, "maps/small.tmj");
    ASSERT_TRUE(again.map) << again.error;
    EXPECT_EQ(again.map->layers[0].name, "meadow");

    json tileset = json::parse(kSmallTileset);
    tileset["image"] = "/etc/x.png";
    // The map file stays as it was at the last read, so only a check of the tileset can notice
    // this change. The bad picture name makes it visible: a map reused from before would still be
    // there, a fresh read is refused.
    test::write_file(assets.file("maps/tiles.tsj"), tileset.dump());
    EXPECT_FALSE(load_map_file(e, "maps/small.tmj").map) << "a tileset changed since is read again";
}

}  // namespace
