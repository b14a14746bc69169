#include "game/map/world_map.hpp"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/engine.hpp"
#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/platform.hpp"
#include "engine/widgets.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/map/camera_follow.hpp"
#include "game/map/hint_placement.hpp"
#include "game/map/map_scale.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/region_names.hpp"
#include "game/map/roadobject.hpp"
#include "game/map/tppoint.hpp"
#include "game/map/world_map_warp.hpp"
#include "game/ui/animation_closeme.hpp"
#include "game/ui/localized_label.hpp"
#include "game/ui/sheet_figures.hpp"
#include "game/ui/ui_builders.hpp"

namespace dawn::game {

namespace {

// Drawing order of the map's tile layers; objects' tiles go above the layers.
constexpr int kMarkerOrder = 100;
constexpr int kTipsCanvasOrder = 4;     // over the map screen's controls, under the battle view
constexpr Vec2 kTipsCentre{1020, 835};  // its left edge clear of the stick's handle pushed right
constexpr Vec2 kTipsHigh{1020, 400};    // under the zone banner, above the player: when low would cover
constexpr Vec2 kTipsSize{1000, 180};
constexpr float kLevelLabelGap = 0.45f;              // world units between a map enemy and its level
constexpr const char* kArrivalSheet = "fx_levelup";  // a column of light with rising sparks
// Game seconds the light stands: longer than the camera takes to follow the player across the
// map (about 1.5 s), so that the player sees where it came out.
constexpr float kArrivalGlowSeconds = 2.5f;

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
    // Between the stick and the buttons, clear of the bottom row of controls.
    Image& panel = make_image(e, canvas, name, kTipsCentre, kTipsSize, kCardFill);
    panel.corner = 18;
    panel.outline = kCardOutline;
    Label& text = make_label(e, panel.object(), name + "_text", kTipsCentre, {940, 164}, 32, "");
    auto& l = text.object().add<localized_label>();
    l.text_TC = h.tips_TC;
    l.text_EN = h.tips_EN;
    l.text_JP = h.tips_JP;
    panel.object().set_active(false);
    return panel.object();
}

// The enemy's figure from its sheet, in place of the map's marker tile; its height in world
// units (the area's when it has no sheet).
float enemy_figure(Engine& e, GameObject& enemy, const MapEnemy& en) {
    const SpriteSheet* sheet = find_sheet(e, enemy_sheet_name(en.enemyLevel, en.is_boss));
    if (!sheet) return en.area.size.y;
    if (TileLayer* tile = enemy.get<TileLayer>()) tile->tiles.assign(tile->tiles.size(), 0);
    SpriteRenderer& figure = enemy.add<SpriteRenderer>();
    figure.order = kMapFigureOrder;
    wear_sheet(e, figure, enemy_sheet_name(en.enemyLevel, en.is_boss), kMapArtPixel);
    return figure.size.y;
}

// The light that rises where a teleport puts the player down: over the point, shown when the
// player arrives and hidden again after kArrivalGlowSeconds. The state is none of the sheet's,
// so the sheet plays its light over and over on the game clock meanwhile.
GameObject& arrival_effect(Engine& e, GameObject& point) {
    GameObject& o = e.create(point.name() + "_arrival", &point);
    o.add<animation_closeme>();
    Animator& a = o.add<Animator>();
    a.states.push_back({"glow", kArrivalGlowSeconds, false, "animation_closeme.closeMe", ""});
    a.default_state = "glow";
    SpriteRenderer& glow = o.add<SpriteRenderer>();
    glow.order = kMapHeroOrder + 1;
    wear_sheet(e, glow, kArrivalSheet, kMapArtPixel * 1.5f);
    o.set_local_position({0, glow.size.y / 2 - 0.3f});  // stands on the pad, over the hero's feet
    o.set_active(false);
    return o;
}

// The level over a map enemy.
void level_label(Engine& e, GameObject& enemy, const MapEnemy& en, float height) {
    GameObject& o = e.create(enemy.name() + "_label", &enemy);
    o.set_local_position({0, height / 2 + kLevelLabelGap});
    WorldLabel& l = o.add<WorldLabel>();
    l.text = "LV " + int_text(en.enemyLevel);
    l.font_size = en.is_boss ? 34 : 28;
    l.color = en.is_boss ? Color{255, 214, 90, 255} : colors::white;
}

}  // namespace

namespace {
// A parse kept with the texts it was made from (the map and each tileset it read).
struct KeptParse {
    std::string text;
    std::vector<std::pair<std::string, std::optional<std::string>>> tilesets;
    MapParse parse;
};
}  // namespace

std::string folder_of(const std::string& file) {
    auto slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

MapParse load_map_file(Engine& e, const std::string& file) {
    const std::string assets = e.services().assets_dir;
    std::string error;
    auto text = e.files().read(under(assets, file), kAssetReadCap, error);
    MapParse out;
    if (!text) {
        out.error = "map " + file + ": " + error;
        return out;
    }
    std::string folder = folder_of(file);
    auto read_tileset = [&](const std::string& name) {
        std::string ignored;
        return e.files().read(under(assets, under(folder, name)), kAssetReadCap, ignored);
    };
    // Every run loads the same map again: a parse of the very same texts is handed out anew
    // instead of parsed again (it took about 25 ms, and the simulator starts thousands of runs
    // on several threads at once).
    static std::mutex mutex;
    static std::vector<KeptParse> kept;
    {
        std::lock_guard lock(mutex);
        for (const KeptParse& k : kept) {
            if (k.text != *text) continue;
            bool same = true;
            for (const auto& [name, content] : k.tilesets) same = same && read_tileset(name) == content;
            if (same) return k.parse;
        }
    }
    KeptParse made{*text, {}, {}};
    out = parse_map(*text, [&](const std::string& name) {
        auto content = read_tileset(name);
        made.tilesets.push_back({name, content});
        return content;
    });
    if (!out.map) out.error = "map " + file + ": " + out.error;
    made.parse = out;
    std::lock_guard lock(mutex);
    if (kept.size() >= 2) kept.erase(kept.begin());
    kept.push_back(std::move(made));
    return out;
}

namespace {

// Walls: one object, one static box per merged rectangle, a disc for a lone tile. Built with
// its scene (or a template): a collider added to a live object wakes at once, before its
// shape is set.
void build_walls(Engine& e, GameObject& root, const MapData& map) {
    GameObject& walls = e.create("map_walls", &root);
    for (const MapArea& w : map.walls) {
        Collider2D& c = walls.add<Collider2D>();
        c.size = w.size;
        c.offset = w.centre;
        if (w.round) {
            c.shape = Collider2D::Shape::circle;
            c.radius = kPostRadius;
        }
    }
}

}  // namespace

WorldMap build_map_objects(Engine& e, const MapData& map, const std::string& folder) {
    WorldMap out;
    GameObject& root = e.create("world_map");
    root.add<world_map_warp>();
    out.root = &root;
    out.start = map.start;

    // The drawn layers, bottom first, centred on the map.
    Vec2 centre{float(map.width) / 2, float(map.height) / 2};
    for (size_t i = 0; i < map.layers.size(); ++i) {
        GameObject& obj = e.create("map_layer_" + map.layers[i].name, &root);
        obj.set_position(centre);
        TileLayer& t = tile_layer(obj, map, folder, map.width, map.height);
        t.tiles = map.layers[i].tiles;
        t.order = int(i);
    }

    build_walls(e, root, map);

    auto keep = [&](std::vector<GameObject*>& list, const MapObject& o) -> GameObject& {
        GameObject& obj = area_object(e, root, o);
        list.push_back(&obj);
        out.by_id[o.id] = &obj;
        marker(obj, map, folder, o);
        if (!o.visible) obj.set_active(false);
        return obj;
    };
    for (const MapZone& z : map.zones) {
        meetEmemyZone& zone = keep(out.zones, z).add<meetEmemyZone>();
        zone.enemyLevel = z.enemyLevel;
        zone.region = z.region;
    }
    for (const MapPoint& p : map.points) {
        GameObject& obj = keep(out.points, p);
        tppoint& point = obj.add<tppoint>();
        point.pointstate = p.pointstate;
        if (p.pointstate == tppointState::tp) point.arrival_effect.reset(&arrival_effect(e, obj));
    }
    for (const MapEnemy& en : map.enemies) {
        GameObject& obj = keep(out.enemies, en);
        enemy_onmap& m = obj.add<enemy_onmap>();
        m.enemyLevel = en.enemyLevel;
        m.is_boss = en.is_boss;
        m.extraplus = en.extraplus;
        m.region = en.region;
        m.e_hp = en.e_hp;
        m.e_atk = en.e_atk;
        m.e_def = en.e_def;
        m.e_spd = en.e_spd;
        m.e_exp = en.e_exp;
        level_label(e, obj, en, std::max(en.area.size.y, enemy_figure(e, obj, en)));
    }
    // References, once every object exists (the reader has checked that they resolve).
    for (size_t i = 0; i < map.points.size(); ++i)
        if (map.points[i].target)
            out.points[i]->get<tppoint>()->target.reset(out.by_id[map.points[i].target]);
    for (size_t i = 0; i < map.enemies.size(); ++i)
        if (map.enemies[i].portal)
            out.enemies[i]->get<enemy_onmap>()->portal.reset(out.by_id[map.enemies[i].portal]);

    // The regions by name; their texts come with the scene's other texts.
    region_names& names = root.add<region_names>();
    for (const MapRegion& r : map.regions) names.regions.push_back({r.area, r.name, {}});

    if (!map.hints.empty()) {
        GameObject& canvas = make_canvas(e, "map_tips_canvas", kTipsCanvasOrder);
        hint_placement& place = canvas.add<hint_placement>();
        place.low = kTipsCentre;
        place.high = kTipsHigh;
        place.size = kTipsSize;
        for (GameObject* enemy : out.enemies) place.figures.emplace_back(enemy);
        for (const MapHint& h : map.hints) {
            GameObject& tip = tips_panel(e, canvas, h);
            keep(out.hints, h).add<roadobject>().tips.reset(&tip);
            place.tips.emplace_back(&tip);
        }
    }
    return out;
}

}  // namespace dawn::game
