#include "game/map/world_map.hpp"

#include <filesystem>
#include <fstream>

#include "engine/physics.hpp"
#include "engine/widgets.hpp"
#include "game/map/roadobject.hpp"
#include "game/scenes/ui_builders.hpp"
#include "game/ui/localized_label.hpp"

namespace dawn::game {

namespace {

// Drawing order of the map's tile layers; objects' tiles go above the layers.
constexpr int kMarkerOrder = 100;
constexpr int kTipsCanvasOrder = 5;
constexpr Color kTipsPanel{16, 20, 34, 225};
constexpr Color kTipsOutline{236, 200, 120, 255};

// The whole file, if it is a regular file of at most `limit` bytes.
std::optional<std::string> read_bounded(const std::string& path, size_t limit, std::string& error) {
    std::error_code ec;
    auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        error = "cannot be found";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "is not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    std::string text;
    char buffer[65536];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, size_t(in.gcount()));
        if (text.size() > limit) {
            error = "is larger than " + std::to_string(limit >> 20) + " MiB";
            return std::nullopt;
        }
    }
    if (in.bad()) {
        error = "cannot be read";
        return std::nullopt;
    }
    return text;
}

std::string folder_of(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

std::string under(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

// A trigger area (or a wall) on its own object.
GameObject& area_object(Engine& e, GameObject& root, const MapObject& o) {
    GameObject& obj = e.create(o.name.empty() ? "map_object[" + std::to_string(o.id) + "]" : o.name, &root);
    obj.set_position(o.area.centre);
    Collider2D& c = obj.add<Collider2D>();
    c.size = o.area.size;
    c.is_trigger = true;
    return obj;
}

TileLayer& tile_layer(GameObject& obj, const MapData& map, const std::string& folder, int columns, int rows) {
    TileLayer& t = obj.add<TileLayer>();
    t.columns = columns;
    t.rows = rows;
    t.tilesets = map.tilesets;
    for (TileLayer::Tileset& s : t.tilesets) s.image = under(folder, s.image);
    return t;
}

// The tile that shows an object, stretched over its area.
void marker(GameObject& obj, const MapData& map, const std::string& folder, const MapObject& o) {
    if (o.tile == 0) return;
    TileLayer& t = tile_layer(obj, map, folder, 1, 1);
    t.tile_size = o.area.size;
    t.tiles = {o.tile};
    t.order = kMarkerOrder;
}

// The tip of a hint area: a panel at the bottom of the screen, hidden until the player is
// inside, in the save record's language.
GameObject& tips_panel(Engine& e, GameObject& canvas, const MapHint& h) {
    std::string name = (h.name.empty() ? "hint[" + std::to_string(h.id) + "]" : h.name) + "_tips";
    Image& panel = make_image(e, canvas, name, {960, 930}, {1000, 190}, kTipsPanel);
    panel.corner = 18;
    panel.outline = kTipsOutline;
    Label& text = make_label(e, panel.object(), name + "_text", {960, 930}, {940, 170}, 32, "");
    auto& l = text.object().add<localized_label>();
    l.text_TC = h.tips_TC;
    l.text_EN = h.tips_EN;
    l.text_JP = h.tips_JP;
    panel.object().set_active(false);
    return panel.object();
}

}  // namespace

MapParse load_map_file(Engine& e, const std::string& file) {
    const std::string assets = e.services().assets_dir;
    std::string error;
    auto text = read_bounded(under(assets, file), kMaxMapFileBytes, error);
    MapParse out;
    if (!text) {
        out.error = "map " + file + " " + error;
        return out;
    }
    std::string folder = folder_of(file);
    out = parse_map(*text, [&](const std::string& name) -> std::optional<std::string> {
        std::string ignored;
        return read_bounded(under(assets, under(folder, name)), kMaxMapFileBytes, ignored);
    });
    if (!out.map) out.error = "map " + file + ": " + out.error;
    return out;
}

WorldMap build_map_objects(Engine& e, const MapData& map, const std::string& folder, GameObject* player) {
    WorldMap out;
    GameObject& root = e.create("world_map");
    out.root = &root;

    // The drawn layers, bottom first, centred on the map.
    Vec2 centre{float(map.width) / 2, float(map.height) / 2};
    for (size_t i = 0; i < map.layers.size(); ++i) {
        GameObject& obj = e.create("map_layer_" + map.layers[i].name, &root);
        obj.set_position(centre);
        TileLayer& t = tile_layer(obj, map, folder, map.width, map.height);
        t.tiles = map.layers[i].tiles;
        t.order = int(i);
    }

    // Walls: one object, one static box per merged rectangle.
    GameObject& walls = e.create("map_walls", &root);
    for (const MapArea& w : map.walls) {
        Collider2D& c = walls.add<Collider2D>();
        c.size = w.size;
        c.offset = w.centre;
    }

    auto keep = [&](std::vector<GameObject*>& list, GameObject& obj, const MapObject& o) {
        list.push_back(&obj);
        out.by_id[o.id] = &obj;
        marker(obj, map, folder, o);
        if (!o.visible) obj.set_active(false);
    };
    for (const MapZone& z : map.zones) keep(out.zones, area_object(e, root, z), z);
    for (const MapEnemy& en : map.enemies) keep(out.enemies, area_object(e, root, en), en);
    for (const MapPoint& p : map.points) keep(out.points, area_object(e, root, p), p);

    if (!map.hints.empty()) {
        GameObject& canvas = make_canvas(e, "map_tips_canvas", kTipsCanvasOrder);
        for (const MapHint& h : map.hints) {
            GameObject& obj = area_object(e, root, h);
            obj.add<roadobject>().tips.reset(&tips_panel(e, canvas, h));
            keep(out.hints, obj, h);
        }
    }

    if (player) {
        if (auto* body = player->get<RigidBody2D>())
            body->move_to(map.start);
        else
            player->set_position(map.start);
    }
    return out;
}

WorldMap build_world_map(Engine& e, GameObject* player) {
    MapParse parsed = load_map_file(e, kWorldMapFile);
    if (!parsed.map) {
        e.log().log_error(parsed.error);
        return {};
    }
    return build_map_objects(e, *parsed.map, folder_of(kWorldMapFile), player);
}

}  // namespace dawn::game
