// Reads the world map of game/map/map_data.hpp from its JSON: every value checked, a damaged
// file refused with a message that says where and what.
//
// Index of this file (each section opens with a banner comment):
//   checked reading   bounds, messages, a JSON object's fields checked
//   tilesets          the tilesets and the tile ids they hold
//   tile layers       tile layers and the walls merged from the collision layer
//   objects           the objects, their properties and the references between them
//   the map           the whole file, and MapData's look-ups
#include "game/map/map_data.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/format.hpp"

namespace dawn::game {

// Half the size is allowed on either side of the centre, edges included: an area centred at (2.5,
// 7.5) of size 1 x 1 holds x from 2 to 3 and y from 7 to 8. `round` plays no part, so a disc is
// tested by its bounding square.
bool MapArea::holds(Vec2 p) const {
    return std::fabs(p.x - centre.x) <= size.x / 2 && std::fabs(p.y - centre.y) <= size.y / 2;
}

namespace {

using json = nlohmann::json;

// ------------------------------------------------------------- checked reading

// Bounds that keep a damaged file from asking for huge allocations.
constexpr int kMaxTiles = 1024;          // map width or height, in tiles
constexpr int kMaxTilePixels = 1024;     // tile width or height
constexpr int kMaxTilesetTiles = 65536;  // tiles in one tileset
constexpr int kMaxTilesets = 64;
constexpr size_t kMaxText = 4096;  // one text property
// The top four bits of a tile id, which flag a flipped or rotated tile. An id with any of them set
// is refused, and a tileset's first id must be a number below this value.
constexpr uint32_t kFlipBits = 0xF0000000u;
constexpr std::string_view kCollisionLayer = "collision";

// Thrown inside the parser, caught at its edge: the message says where and what.
struct BadMap {
    std::string message;
};

[[noreturn]] void fail(std::string message) { throw BadMap{std::move(message)}; }

std::string in_quotes(std::string_view s) {
    std::string out;
    out.reserve(s.size() + 2);
    out.push_back('"');
    out.append(s);
    out.push_back('"');
    return out;
}

// The library stores a literal such as 2.0 as a float, so whole() refuses it and the message calls
// it a number with a fraction.
const char* kind_of(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a bool";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "an int";
        case json::value_t::number_float: return "a number with a fraction";
        case json::value_t::string: return "a string";
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "something else";
    }
}

// A whole number within [lo, hi], or a message naming `what`.
long long whole(const json& v, const std::string& what, long long lo, long long hi) {
    if (!v.is_number_integer()) fail(what + " must be an int, not " + kind_of(v));
    // An unsigned value above the signed range would turn negative in get<long long>():
    // 18446744073709551615 would read as -1. It is compared as unsigned first, which needs hi to
    // be zero or more.
    bool big = v.is_number_unsigned() && v.get<unsigned long long>() > (unsigned long long)hi;
    long long n = big ? hi : v.get<long long>();
    if (big || n < lo || n > hi) fail(what + " must be from " + int_text(lo) + " to " + int_text(hi));
    return n;
}

double finite(const json& v, const std::string& what) {
    if (!v.is_number()) fail(what + " must be a number, not " + kind_of(v));
    double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) fail(what + " must be a finite number");
    return d;
}

// Members of a JSON object, checked; `where` names the object in messages.
class Fields {
  public:
    // Keeps a reference to the JSON value, not a copy, so the value must outlive this object. A
    // value that is not an object is refused here, which lets the members below look up keys
    // without checking again.
    Fields(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j_.is_object()) fail(where_ + " is " + kind_of(j_) + ", not an object");
    }
    const std::string& where() const { return where_; }
    // Null means the key is absent. A key present with a JSON null is found, so the `_or` readers
    // refuse it for its kind instead of using their fallback.
    const json* find(const char* key) const {
        auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    const json& need(const char* key) const {
        const json* v = find(key);
        if (!v) fail(where_ + ": missing " + in_quotes(key));
        return *v;
    }
    std::string what(const char* key) const { return where_ + ": " + in_quotes(key); }
    long long integer(const char* key, long long lo, long long hi) const {
        return whole(need(key), what(key), lo, hi);
    }
    long long integer_or(const char* key, long long lo, long long hi, long long fallback) const {
        return find(key) ? integer(key, lo, hi) : fallback;
    }
    double number(const char* key) const { return finite(need(key), what(key)); }
    double number_or(const char* key, double fallback) const { return find(key) ? number(key) : fallback; }
    std::string text(const char* key) const {
        const json& v = need(key);
        if (!v.is_string()) fail(what(key) + " must be a string, not " + kind_of(v));
        return v.get<std::string>();
    }
    std::string text_or(const char* key, std::string fallback) const {
        return find(key) ? text(key) : std::move(fallback);
    }
    bool flag_or(const char* key, bool fallback) const {
        const json* v = find(key);
        if (!v) return fallback;
        if (!v->is_boolean()) fail(what(key) + " must be a bool, not " + kind_of(*v));
        return v->get<bool>();
    }
    const json& array(const char* key) const {
        const json& v = need(key);
        if (!v.is_array()) fail(what(key) + " must be an array, not " + kind_of(v));
        return v;
    }

  private:
    const json& j_;
    std::string where_;
};

// ------------------------------------------------------------------ tilesets

TileLayer::Tileset read_tileset(const Fields& f, uint32_t first_id, int tile_width, int tile_height) {
    TileLayer::Tileset t;
    t.first_id = first_id;
    t.tile_width = int(f.integer("tilewidth", 1, kMaxTilePixels));
    t.tile_height = int(f.integer("tileheight", 1, kMaxTilePixels));
    if (t.tile_width != tile_width || t.tile_height != tile_height)
        fail(f.where() + ": tiles of " + int_text(t.tile_width) + " x " + int_text(t.tile_height) +
             " pixels, the map's are " + int_text(tile_width) + " x " + int_text(tile_height));
    t.columns = int(f.integer("columns", 1, kMaxTilesetTiles));
    t.count = int(f.integer("tilecount", 1, kMaxTilesetTiles));
    if (f.integer_or("margin", 0, kMaxTilePixels, 0) != 0 ||
        f.integer_or("spacing", 0, kMaxTilePixels, 0) != 0)
        fail(f.where() + ": margins and spacing between tiles are not read; use 0");
    t.image = f.text("image");
    if (!plain_file_name(t.image))
        fail(f.what("image") + " must be a file name beside the map, not " + in_quotes(t.image));
    long long iw = f.integer("imagewidth", 1, 1 << 16), ih = f.integer("imageheight", 1, 1 << 16);
    // Rounds up, so a partly filled last row counts: 10 tiles in 4 columns give (10 + 3) / 4 = 3
    // rows, and with tiles 32 pixels high the image must be at least 96 pixels high. The products
    // below are taken as long long.
    long long rows = (t.count + t.columns - 1) / t.columns;
    if (t.columns * (long long)t.tile_width > iw || rows * t.tile_height > ih)
        fail(f.where() + ": " + int_text(t.count) + " tiles in " + int_text(t.columns) +
             " columns do not fit its image of " + int_text(iw) + " x " + int_text(ih) + " pixels");
    return t;
}

// Fills map.tilesets in file order, from entries that either hold the tileset themselves or name a
// file for read_file to fetch. The map's tile size must be set already, since each tileset is
// compared with it.
void read_tilesets(const Fields& root, const TilesetReader& read_file, MapData& map) {
    const json& list = root.array("tilesets");
    if (list.empty()) fail("the map has no tileset");
    if (list.size() > size_t(kMaxTilesets))
        fail("the map has more than " + int_text(kMaxTilesets) + " tilesets");
    // Id 0 means no tile, so the first tileset may start at 1. Each later one must start at or
    // after the end of the one before: after firstgid 1 with 100 tiles, 101 or 150 is accepted and
    // 90 is refused. Gaps are allowed; an id in a gap belongs to no tileset and known_tile rejects
    // it.
    uint32_t next_free = 1;
    for (size_t i = 0; i < list.size(); ++i) {
        Fields entry(list[i], "tileset " + int_text((long long)i));
        auto first = uint32_t(entry.integer("firstgid", 1, kFlipBits - 1));
        if (first < next_free) fail(entry.what("firstgid") + " overlaps the tileset before it");
        if (const json* source = entry.find("source")) {
            if (!source->is_string())
                fail(entry.what("source") + " must be a string, not " + kind_of(*source));
            std::string file = source->get<std::string>();
            if (!plain_file_name(file))
                fail(entry.what("source") + " must be a file name beside the map, not " + in_quotes(file));
            // An empty reader is treated as a file that cannot be read, since calling an empty
            // std::function would throw bad_function_call, which parse_map does not catch.
            std::optional<std::string> text = read_file ? read_file(file) : std::nullopt;
            if (!text) fail("tileset " + in_quotes(file) + " cannot be read");
            json tsj = json::parse(*text, nullptr, false);
            if (tsj.is_discarded()) fail("tileset " + in_quotes(file) + " is not valid JSON");
            map.tilesets.push_back(read_tileset(Fields(tsj, "tileset " + in_quotes(file)), first,
                                                map.tile_width, map.tile_height));
        } else {
            map.tilesets.push_back(read_tileset(entry, first, map.tile_width, map.tile_height));
        }
        next_free = first + uint32_t(map.tilesets.back().count);
    }
}

// The test against first_id comes first so that the unsigned subtraction cannot wrap. A tileset
// with first_id 101 and 50 tiles holds ids 101 to 150.
bool known_tile(const MapData& map, uint32_t id) {
    for (const TileLayer::Tileset& t : map.tilesets)
        if (id >= t.first_id && id - t.first_id < uint32_t(t.count)) return true;
    return false;
}

// A tile id read from the file: 0, or one a tileset holds; flipped tiles are not drawn. What
// names the tile is made only for a message: the world map reads about 94,000 tiles.
template <class Where>
uint32_t tile_id(const MapData& map, const json& v, Where&& where) {
    // The quick path accepts a good id without building a message. Whatever fails here goes
    // through the slower checks below, which repeat the tests one by one to find the message that
    // fits.
    if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        const auto id = uint32_t(n);
        // n is compared in 64 bits because the cast to id drops the upper half: 4294967297 would
        // otherwise pass as tile 1.
        if (n <= 0xFFFFFFFFull && !(id & kFlipBits) && (id == 0 || known_tile(map, id))) return id;
    }
    const std::string what = where();
    auto id = uint32_t(whole(v, what, 0, 0xFFFFFFFFll));
    if (id & kFlipBits)
        fail(what + " is a flipped or rotated tile, which is not drawn; use an unflipped tile");
    if (id != 0 && !known_tile(map, id)) fail(what + " is tile " + int_text(id) + ", which no tileset holds");
    return id;
}

// ------------------------------------------------------------------ tile layers

// The solid cells merged into few rectangles: each run of a row grows down over the rows
// below that have the same run. A solid cell with no solid cell beside, above or below it
// stands alone (a trunk): it is marked round, so that the player glances off it instead of
// stopping dead against a flat face.
std::vector<MapArea> merge_walls(const std::vector<uint32_t>& cells, int width, int height) {
    std::vector<char> used(cells.size(), 0);
    auto filled = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < width && y < height &&
               cells[size_t(y) * size_t(width) + size_t(x)] != 0;
    };
    // Looks at the cells themselves and ignores `used`: a cell left over beside a finished
    // rectangle still has a solid neighbour and stays square. Outside the map counts as empty, so
    // a lone tile at the border is round; diagonal neighbours do not count.
    auto alone = [&](int x, int y) {
        return !filled(x - 1, y) && !filled(x + 1, y) && !filled(x, y - 1) && !filled(x, y + 1);
    };
    auto solid = [&](int x, int y) {
        size_t i = size_t(y) * size_t(width) + size_t(x);
        return cells[i] != 0 && !used[i];
    };
    std::vector<MapArea> walls;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width;) {
            if (!solid(x, y)) {
                ++x;
                continue;
            }
            int x1 = x;
            while (x1 < width && solid(x1, y)) ++x1;
            // The rectangle grows down while the cells below the run are all solid and free. A
            // wider row below still serves, and its remaining cells form rectangles of their own:
            // two solid cells over three, aligned on the left, give one 2 x 2 rectangle and one 1
            // x 1.
            int y1 = y + 1;
            for (; y1 < height; ++y1) {
                bool full = true;
                for (int i = x; i < x1 && full; ++i) full = solid(i, y1);
                if (!full) break;
            }
            for (int j = y; j < y1; ++j)
                for (int i = x; i < x1; ++i) used[size_t(j) * size_t(width) + size_t(i)] = 1;
            // Rows count from the top but world y grows upwards, hence height - y. A solid block 3
            // wide and 2 high that fills a 3 x 2 map has its top at y = 2 and its centre at (1.5,
            // 1).
            float w = float(x1 - x), h = float(y1 - y);
            walls.push_back(
                {{float(x) + w / 2, float(height - y) - h / 2}, {w, h}, x1 == x + 1 && alone(x, y)});
            x = x1;
        }
    }
    return walls;
}

void read_tile_layer(const Fields& layer, const std::string& name, MapData& map) {
    if (layer.integer("width", 0, kMaxTiles) != map.width ||
        layer.integer("height", 0, kMaxTiles) != map.height)
        fail(layer.where() + ": its size differs from the map's " + int_text(map.width) + " x " +
             int_text(map.height));
    if (layer.text_or("encoding", "csv") != "csv")
        fail(layer.where() + ": " + in_quotes("encoding") +
             " must be csv (an array of tile ids); save the map uncompressed");
    if (layer.find("chunks")) fail(layer.where() + ": chunks of an infinite map are not read");
    const json& data = layer.array("data");
    size_t count = size_t(map.width) * size_t(map.height);
    if (data.size() != count)
        fail(layer.what("data") + " holds " + int_text((long long)data.size()) + " tiles, not " +
             int_text((long long)count));
    MapLayer out;
    out.name = name;
    out.tiles.reserve(count);
    // The index splits into column and row for the message only: in a map 100 wide, index 250 is
    // tile 50, 2.
    for (size_t i = 0; i < count; ++i)
        out.tiles.push_back(tile_id(map, data[i], [&] {
            return layer.where() + ": tile " + int_text((long long)(i % size_t(map.width))) + ", " +
                   int_text((long long)(i / size_t(map.width)));
        }));
    // The collision layer becomes walls and is not added to the drawn layers, whether or not it is
    // visible. Another layer that is hidden is still checked in full, then dropped.
    if (name == kCollisionLayer)
        map.walls = merge_walls(out.tiles, map.width, map.height);
    else if (layer.flag_or("visible", true))
        map.layers.push_back(std::move(out));
}

// ------------------------------------------------------------------ objects

// The custom properties of an object, by name; messages name the object and the property.
class Properties {
  public:
    // by_name_ holds pointers into the parsed document, so the document must outlive this object.
    // An object without the list simply has no properties. A name given twice shows up because
    // emplace keeps the first value and reports that nothing was added.
    Properties(const Fields& object, std::string where) : where_(std::move(where)) {
        const json* list = object.find("properties");
        if (!list) return;
        if (!list->is_array()) fail(where_ + ": " + in_quotes("properties") + " must be an array");
        for (const json& p : *list) {
            Fields f(p, where_ + ": a property");
            std::string name = f.text("name");
            if (!by_name_.emplace(name, &f.need("value")).second)
                fail(where_ + ": property " + in_quotes(name) + " is given twice");
        }
    }
    std::string what(const char* name) const { return where_ + ": property " + in_quotes(name); }
    const json* find(const char* name) const {
        // Each name looked up is recorded, whether or not the object has it, and none_unread later
        // compares against this record. A lookup must therefore come before that call, optional
        // properties included.
        asked_.insert(name);
        auto it = by_name_.find(name);
        return it == by_name_.end() ? nullptr : it->second;
    }
    // A property the object's type never reads is a slip (a misspelt "portal" would leave a
    // boss without its way on): the map is refused, naming it.
    void none_unread(const std::string& type) const {
        for (const auto& [name, value] : by_name_)
            if (!asked_.count(name))
                fail(where_ + ": unknown property " + in_quotes(name) + " for a " + in_quotes(type));
    }
    const json& need(const char* name) const {
        const json* v = find(name);
        if (!v) fail(where_ + ": missing property " + in_quotes(name));
        return *v;
    }
    int integer(const char* name, long long lo, long long hi) const {
        return int(whole(need(name), what(name), lo, hi));
    }
    int integer_or(const char* name, long long lo, long long hi, int fallback) const {
        return find(name) ? integer(name, lo, hi) : fallback;
    }
    float level(const char* name) const {
        double d = finite(need(name), what(name));
        if (d < 1) fail(what(name) + " must be 1 or more");
        return float(d);
    }
    bool flag(const char* name) const {
        const json& v = need(name);
        if (!v.is_boolean()) fail(what(name) + " must be a bool, not " + kind_of(v));
        return v.get<bool>();
    }
    std::string text(const char* name) const {
        const json& v = need(name);
        if (!v.is_string()) fail(what(name) + " must be a string, not " + kind_of(v));
        std::string s = v.get<std::string>();
        if (s.empty() || s.size() > kMaxText)
            fail(what(name) + " must be a text of 1 to " + int_text((long long)kMaxText) + " bytes");
        return s;
    }

  private:
    std::string where_;
    std::map<std::string, const json*, std::less<>> by_name_;
    mutable std::set<std::string, std::less<>> asked_;
};

constexpr int kBonusMax = 1000000;
constexpr int kMaxRegion = 8;  // nine regions, 0 to 8

// The place and size of an object in world units; a tile object stands on its bottom left
// corner, any other on its top left.
MapArea area_of(const Fields& f, const MapData& map, bool tile_object, bool point) {
    // The file measures in pixels from the top left, y downwards; dividing by the tile size gives
    // tiles, which are world units. With tiles of 32 x 32 and a map 10 high, a tile object at x
    // 64, y 96 of size 32 x 32 has x = 2, y = 3, top = 3 - 1 = 2 and its centre at (2.5, 10 - 2 -
    // 0.5) = (2.5, 7.5).
    double x = f.number("x") / map.tile_width, y = f.number("y") / map.tile_height;
    double w = f.number_or("width", 0) / map.tile_width, h = f.number_or("height", 0) / map.tile_height;
    // A tile object without a size takes up one tile. If only one side is zero it stays zero, and
    // the area check below refuses it unless `point` is set.
    if (tile_object && w == 0 && h == 0) w = h = 1;
    if (w < 0 || h < 0)
        fail(f.where() + ": " + in_quotes("width") + " and " + in_quotes("height") + " must not be negative");
    if (!point && (w <= 0 || h <= 0))
        fail(f.where() + ": a trigger needs an area; give it a " + in_quotes("width") + " and a " +
             in_quotes("height"));
    double top = tile_object ? y - h : y;
    if (x < 0 || top < 0 || x + w > map.width || top + h > map.height)
        fail(f.where() + ": lies outside the map");
    return {{float(x + w / 2), float(map.height - top - h / 2)}, {float(w), float(h)}};
}

// The state may be given by name or by number. Other values, a fraction or a bool included, fall
// through to the one message at the end.
tppointState read_pointstate(const Properties& p) {
    const json& v = p.need("pointstate");
    if (v.is_string()) {
        std::string s = v.get<std::string>();
        if (s == "tp") return tppointState::tp;
        if (s == "gameclear") return tppointState::gameclear;
    } else if (v.is_number_integer()) {
        long long n = v.get<long long>();
        if (n == 0) return tppointState::tp;
        if (n == 1) return tppointState::gameclear;
    }
    fail(p.what("pointstate") + " must be tp (0) or gameclear (1)");
}

// Handles one object of any object layer. `ids` and `starts` are shared by all those layers, so a
// repeated id is caught across layers and read_map can check the number of starts afterwards. The
// type decides which properties are read; none_unread runs last, when each property that type
// knows has been asked for.
void read_object(const json& j, MapData& map, std::set<int>& ids, int& starts) {
    // Read first under a general name, only to collect the id, name and type that `f` then puts
    // into its messages. `class` counts only when there is no `type` key.
    Fields pre(j, "an object");
    int id = int(pre.integer("id", 1, 1 << 30));
    std::string name = pre.text_or("name", "");
    std::string type = pre.text_or("type", pre.text_or("class", ""));
    Fields f(j, "object " + int_text(id) + " " + in_quotes(name) + (type.empty() ? "" : " (" + type + ")"));
    if (!ids.insert(id).second) fail(f.where() + ": another object has the same id");
    if (f.number_or("rotation", 0) != 0)
        fail(f.what("rotation") + " must be 0; rotated objects are not read");
    if (f.find("polygon") || f.find("polyline") || f.flag_or("ellipse", false) || f.find("text"))
        fail(f.where() + ": only rectangles, tiles and points are read");
    bool point = f.flag_or("point", false);
    bool tile_object = f.find("gid") != nullptr;
    Properties p(f, f.where());

    MapObject base;
    base.id = id;
    base.name = name;
    base.visible = f.flag_or("visible", true);
    if (tile_object) base.tile = tile_id(map, f.need("gid"), [&] { return f.what("gid"); });
    // A start may be a point, a rectangle or a tile object; its centre is taken. It is not kept as
    // an object, so a reference to its id finds nothing.
    if (type == "player_start") {
        map.start = area_of(f, map, tile_object, true).centre;
        ++starts;
        p.none_unread(type);
        return;
    }
    if (point) fail(f.where() + ": a point has no area; only the player start may be one");
    base.area = area_of(f, map, tile_object, false);
    if (type == "meetEmemyZone") {
        MapZone z;
        static_cast<MapObject&>(z) = base;
        z.enemyLevel = p.level("enemyLevel");
        z.region = p.integer_or("region", 0, kMaxRegion, 0);
        map.zones.push_back(std::move(z));
    } else if (type == "enemy_onmap") {
        MapEnemy e;
        static_cast<MapObject&>(e) = base;
        e.enemyLevel = p.integer("enemyLevel", 1, kBonusMax);
        e.is_boss = p.flag("is_boss");
        e.extraplus = p.flag("extraplus");
        e.e_hp = p.integer("e_hp", 0, kBonusMax);
        e.e_atk = p.integer("e_atk", 0, kBonusMax);
        e.e_def = p.integer("e_def", 0, kBonusMax);
        e.e_spd = p.integer("e_spd", 0, kBonusMax);
        e.e_exp = p.integer("e_exp", 0, kBonusMax);
        // 0 means no portal. Whether the id belongs to a point is left to check_references, since
        // that point may come later in the file.
        e.portal = p.integer_or("portal", 0, 1 << 30, 0);
        e.region = p.integer_or("region", 0, kMaxRegion, 0);
        map.enemies.push_back(std::move(e));
    } else if (type == "roadobject") {
        MapHint h;
        static_cast<MapObject&>(h) = base;
        h.tips_TC = p.text("tips_TC");
        h.tips_EN = p.text("tips_EN");
        h.tips_JP = p.text("tips_JP");
        map.hints.push_back(std::move(h));
    } else if (type == "tppoint") {
        MapPoint pt;
        static_cast<MapObject&>(pt) = base;
        pt.pointstate = read_pointstate(p);
        pt.target = p.integer_or("target", 0, 1 << 30, 0);
        // need() is called only for its message when the property is absent. An explicit target of
        // 0 passes here and is refused by check_references, since ids start at 1 and no object has
        // id 0.
        if (pt.pointstate == tppointState::tp && pt.target == 0) p.need("target");
        map.points.push_back(std::move(pt));
    } else if (type == "region") {
        if (name.empty()) fail(f.where() + ": a region needs a name, the key of its name in the texts");
        MapRegion r;
        static_cast<MapObject&>(r) = base;
        map.regions.push_back(std::move(r));
    } else {
        fail(f.where() + ": unknown type " + in_quotes(type) +
             "; the map knows meetEmemyZone, enemy_onmap, roadobject, tppoint, region and player_start");
    }
    p.none_unread(type);
}

std::string name_of(const MapObject& o, const char* type) {
    return "object " + int_text(o.id) + " " + in_quotes(o.name) + " (" + type + ")";
}

// References between objects point at objects that exist and can serve; a portal starts
// hidden, since its enemy reveals it.
void check_references(MapData& map) {
    // Runs once all layers are read, so an object may refer to one that comes later. Only a
    // tppoint can be a portal, and it is hidden whatever its visible flag said in the file.
    // Several enemies may name the same one.
    for (const MapEnemy& e : map.enemies) {
        if (e.portal == 0) continue;
        bool found = false;
        for (MapPoint& p : map.points)
            if (p.id == e.portal) {
                found = true;
                p.visible = false;
            }
        if (!found)
            fail(name_of(e, "enemy_onmap") + ": property \"portal\" refers to object " + int_text(e.portal) +
                 ", which is no tppoint of the map");
    }
    for (const MapPoint& p : map.points) {
        if (p.pointstate != tppointState::tp) continue;
        if (p.target == p.id)
            fail(name_of(p, "tppoint") + ": property \"target\" refers to the point itself");
        // The target may be a zone, an enemy, a hint or another point, the lists MapData::object
        // searches. The target of a gameclear point is not checked.
        if (!map.object(p.target))
            fail(name_of(p, "tppoint") + ": property \"target\" refers to object " + int_text(p.target) +
                 ", which the map does not have");
    }
}

// --------------------------------------------------------------------- the map

void read_map(const json& doc, const TilesetReader& read_file, MapData& map) {
    Fields root(doc, "the map");
    if (root.text_or("orientation", "orthogonal") != "orthogonal")
        fail(root.what("orientation") + " must be orthogonal");
    if (root.flag_or("infinite", false))
        fail(root.what("infinite") + " must be false; infinite maps are not read");
    map.width = int(root.integer("width", 1, kMaxTiles));
    map.height = int(root.integer("height", 1, kMaxTiles));
    map.tile_width = int(root.integer("tilewidth", 1, kMaxTilePixels));
    map.tile_height = int(root.integer("tileheight", 1, kMaxTilePixels));
    // The order matters: the tilesets are compared with the map's tile size set above, and each
    // tile id read from a layer is looked up in the tilesets.
    read_tilesets(root, read_file, map);

    std::set<int> ids;
    int starts = 0;
    const json& layers = root.array("layers");
    for (size_t i = 0; i < layers.size(); ++i) {
        // `pre` names the layer by its index in case the name itself is bad; from then on `layer`
        // names it by that name.
        Fields pre(layers[i], "layer " + int_text((long long)i));
        std::string name = pre.text_or("name", "");
        Fields layer(layers[i], "layer " + in_quotes(name));
        std::string type = layer.text("type");
        if (type == "tilelayer") {
            read_tile_layer(layer, name, map);
        } else if (type == "objectgroup") {
            for (const json& o : layer.array("objects")) read_object(o, map, ids, starts);
        } else if (type != "imagelayer") {
            fail(layer.what("type") + " is " + in_quotes(type) + "; groups are not read, use plain layers");
        }
    }
    if (starts != 1) fail("the map must have one object of type player_start, not " + int_text(starts));
    check_references(map);
}

template <class T>
const MapObject* find_in(const std::vector<T>& list, int id) {
    for (const T& o : list)
        if (o.id == id) return &o;
    return nullptr;
}

}  // namespace

// Ids are unique across a parsed map, so the order of the lists does not change the result.
// Regions are not searched, so a teleport cannot target one.
const MapObject* MapData::object(int id) const {
    if (const MapObject* o = find_in(zones, id)) return o;
    if (const MapObject* o = find_in(enemies, id)) return o;
    if (const MapObject* o = find_in(hints, id)) return o;
    return find_in(points, id);
}

bool plain_file_name(std::string_view name) {
    // Refusing a leading dot covers both `.` and `..`, and the colon below rules out drive
    // prefixes. The cast to unsigned char keeps UTF-8 bytes above 0x7F from comparing as negative,
    // and so as control characters, where char is signed.
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// The map is built in a local and moved out only after all checks have passed, so a failure leaves
// `map` empty and `error` filled. BadMap does not derive from std::exception and needs its own
// handler; the second one turns the JSON library's exceptions into an error text as well.
MapParse parse_map(std::string_view tmj, const TilesetReader& read_tileset) {
    MapParse out;
    json doc = json::parse(tmj, nullptr, false);
    if (doc.is_discarded()) {
        out.error = "the map is not valid JSON";
        return out;
    }
    try {
        MapData map;
        read_map(doc, read_tileset, map);
        out.map = std::move(map);
    } catch (const BadMap& bad) {
        out.error = bad.message;
    } catch (const json::exception& e) {
        out.error = std::string("the map cannot be read: ") + e.what();
    }
    return out;
}

}  // namespace dawn::game
