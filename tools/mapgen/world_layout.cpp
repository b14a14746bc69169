// The world map's layout. Nine regions of 64 x 40 tiles sit in a 3 x 3 grid; each is walled
// in and split by two hedges into three lanes that the route winds through:
//
//   lane A (rows 2-12)   start or arrival pad, hints | zones x 14-51 | to lane B
//   lane B (rows 15-24)  to lane C | zones x 8-41 (a river with a bridge) | map enemy | hints
//   lane C (rows 27-37)  hints | zones x 8-45 | hint | corridor: boss, its portal (or the exit)
//
// The first region's corridor also holds a gate home in an alcove behind its boss, so that an
// early run can end at a gate with the clear bonus; the last region's gate ends the route.
//
// Lane A leads into lane B through a gap at the right, or by a teleport pair; lane B into
// lane C through a gap at the left. Zone levels rise along the route through all sixteen
// enemy tables; the boss of each region reveals a portal paired with the next region's
// arrival pad.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "mapgen.hpp"

namespace mapgen {

namespace {

using json = nlohmann::json;

constexpr int kRegionWidth = 64, kRegionHeight = 40;
// Around the regions a border of their walls, half a screen wide, so the camera never shows
// past the map's edge.
constexpr int kMarginX = 16, kMarginY = 10;
constexpr int kMapWidth = 3 * kRegionWidth + 2 * kMarginX, kMapHeight = 3 * kRegionHeight + 2 * kMarginY;

// Lane rows, inside a region.
struct Lane {
    int top, bottom, path;  // first and last row, first of the two path rows
};
constexpr Lane kLaneA{2, 12, 7}, kLaneB{15, 24, 19}, kLaneC{27, 37, 32};
constexpr int kGateHomeX = 55;  // the first region's gate, between its boss and its portal

struct Name {
    const char* tc;
    const char* en;
    const char* jp;
};

struct RegionPlan {
    Name name;
    std::vector<int> zones;  // levels along the route
    int boss;                // 0: the region holds the exit
    int elite;               // level of the map enemy in lane B
    bool teleport_ab;        // lane A to lane B by a teleport pair
    bool river;
    // The boss's bonuses: HP per level, and its level divided by this for attack and defence.
    // Tuned with dawnrpg-sim (docs/balance.md): each boss is won at the first meeting by
    // between a third and four fifths of the careers that reach it.
    int boss_hp = 10, boss_atk = 4;
};

const RegionPlan kPlan[kRegions] = {
    {{"草地", "Grassland", "草原"}, {1, 5, 10, 20}, 25, 10, true, true, 2, 8},
    {{"花之原野", "Meadow", "花の野原"}, {30, 40}, 40, 30, false, true, 6, 6},
    {{"幽暗森林", "Forest", "深い森"}, {40}, 50, 40, false, true, 10, 4},
    {{"灼熱沙漠", "Desert", "灼熱の砂漠"}, {80, 100, 125}, 150, 100, true, false, 15, 4},
    {{"冰雪高原", "Snowfield", "雪原"}, {150}, 180, 150, false, true, 30, 2},
    {{"火山", "Volcano", "火山"}, {175}, 200, 175, false, false, 50, 2},
    {{"沼澤", "Swamp", "沼地"}, {200}, 499, 200, true, true, 12, 4},
    {{"古代遺跡", "Ruins", "古代遺跡"}, {600, 700}, 999, 700, false, false, 160, 2},
    {{"魔王城", "Castle", "魔王城"}, {800, 900}, 0, 900, false, false},
};

uint32_t hash(int x, int y, int salt);

// What gives each region a shape of its own over the same three lanes: the outline of its
// hedges and outer walls (how deep they bulge into the lanes, column by column) and the
// landmark that stands in it. Neither moves a zone, an enemy, a point or a road.
enum class Outline { waves, boulders, ragged, battlements, zigzag, jagged, bays, terraces, towers };
enum class Landmark { pond, flower_ring, grove, oasis, frozen_lake, lava_field, ponds, colonnade, braziers };
struct Look {
    Outline outline;
    Landmark landmark;
};
const Look kLooks[kRegions] = {
    {Outline::waves, Landmark::pond},         {Outline::boulders, Landmark::flower_ring},
    {Outline::ragged, Landmark::grove},       {Outline::battlements, Landmark::oasis},
    {Outline::zigzag, Landmark::frozen_lake}, {Outline::jagged, Landmark::lava_field},
    {Outline::bays, Landmark::ponds},         {Outline::terraces, Landmark::colonnade},
    {Outline::towers, Landmark::braziers},
};

// How many rows (0 to 2) a hedge or wall of the outline reaches into its lane at column x;
// `phase` sets the four edges of a region apart.
int outline_depth(Outline o, int x, int phase) {
    const int u = x + phase * 5;
    switch (o) {
        case Outline::waves: return int(std::lround(1 + std::sin(float(u) * 0.45f)));
        case Outline::boulders: {
            int d = std::abs(u % 9 - 4);
            return d <= 1 ? 2 : d == 2 ? 1 : 0;
        }
        case Outline::ragged: return int(hash(u / 2, phase, 31) % 3);
        case Outline::battlements: return u / 3 % 2 * 2;
        case Outline::zigzag: {
            int t = u % 8;
            return (t < 4 ? t : 8 - t) / 2 + (t == 4);
        }
        case Outline::jagged: return u % 5 == 0 ? 2 : (u % 5 == 1 || u % 5 == 4) ? 1 : 0;
        case Outline::bays: return std::clamp(int(std::lround(1 + 1.4f * std::sin(float(u) * 0.28f))), 0, 2);
        case Outline::terraces: return u / 7 % 3;
        case Outline::towers: return u % 11 < 3 ? 2 : 0;
    }
    return 0;
}

// Where each region sits in the 3 x 3 grid: the route snakes through it.
constexpr int kGridX[kRegions] = {0, 1, 2, 2, 1, 0, 0, 1, 2};
constexpr int kGridY[kRegions] = {0, 0, 0, 1, 1, 1, 2, 2, 2};

// The hints of the first region, which teach the game.
struct Tip {
    const char* key;
    Name text;
};
// The first hint also reads the ground: plain grass, tall grass (the encounter zones) and the
// hedges, as the tileset draws them.
const Tip kWalkTip{
    "hint_walk",
    {"拖動左下角的搖桿（或使用方向鍵／WASD）來移動。一般的低草地不會遇敵；有黑色邊線的深色高草叢是遇敵區域；"
     "成叢的深色樹牆會擋路，無法通行。",
     "Drag the joystick at the bottom left (or use the arrow keys / WASD) to walk. Light, low grass is "
     "safe; dark tall grass edged with a black line is an encounter zone; the dark, lumpy hedges block "
     "the way.",
     "左下のジョイスティックをドラッグ（または矢印キー／WASD）して歩こう。明るい低い草地では敵に出会わない。"
     "外側に黒い線がある暗い草むらはエンカウントゾーン。もこもこした暗い色の壁は通れない。"}};
const Tip kZoneTip{
    "hint_zone",
    {"前方的草叢是遇敵區域，橫幅會顯示敵人等級。在區域內行走時警戒計量會上升，隨時可能開始戰鬥。",
     "The tall grass ahead is an encounter zone; the banner shows its enemy level. While you walk "
     "inside, the alert meter fills and a battle may start at any moment.",
     "この先の草むらはエンカウントゾーン。バナーに敵のレベルが出る。中を歩くと警戒メーターが溜まり、"
     "いつ戦闘が始まってもおかしくない。"}};
const Tip kBattleTip{
    "hint_battle",
    {"戰鬥會自動進行：速度條決定下一次由誰攻擊。獲勝可獲得經驗並升級，裝備的技能會自動發揮效果。",
     "Battles fight themselves: the speed gauges decide who strikes next. Win to gain experience "
     "and level up; your equipped skills work on their own.",
     "戦闘は自動で進む。スピードゲージが次に攻撃する側を決める。勝てば経験値を得てレベルアップ、"
     "装備スキルも自動で効果を発揮する。"}};
const Tip kTeleportTip{
    "hint_teleport",
    {"發光的傳送陣會把你送到另一端。離開後再踏上一次即可返回。",
     "The glowing pad is a teleporter: step on it to travel to its twin. Step off and on again "
     "to come back.",
     "光る魔法陣はテレポーター。乗ると対になる場所へ移動する。一度降りてもう一度乗れば戻れる。"}};
const Tip kEnemyTip{"hint_enemy",
                    {"站在地圖上的敵人一碰到就會開戰。戰敗會消耗一次探索次數；離開後再靠近即可再次挑戰。",
                     "Enemies standing on the map fight as soon as you touch them. A lost battle costs one "
                     "exploration; step away and back to fight again.",
                     "マップ上に立つ敵は触れるとすぐ戦闘になる。負けると探索回数が1減る。離れてから近づけば"
                     "再挑戦できる。"}};
const Tip kSettleTip{
    "hint_settle",
    {"探索次數用完時冒險結束。隨時可按提早結算按鈕結束冒險，領取技能點數。",
     "When your explorations run out, the run ends. Tap the settle button at any time to end the "
     "run early and collect your skill points.",
     "探索回数がなくなると冒険は終わる。早期精算ボタンでいつでも冒険を終え、スキルポイントを"
     "受け取れる。"}};
const Tip kBossTip{
    "hint_boss",
    {"頭目守護著前進的道路。擊敗它，後方就會開啟通往下一個區域的傳送門；旁邊的金色大門可以結束這次冒險。",
     "A boss guards the way on. Defeat it and a portal to the next region opens behind it; the "
     "golden gate beside it ends the run.",
     "ボスが先への道を守っている。倒すと、その奥に次の地域へのポータルが開く。脇の金の門で冒険を"
     "終えられる。"}};
const Tip kExitTip{
    "hint_exit",
    {"前方的金色大門將結束這次冒險。剩餘的每次探索次數都會增加通關獎勵。",
     "The golden gate ahead ends the run. Every exploration you have left adds to the clear bonus.",
     "この先の金の門で冒険は終わる。残った探索回数ごとにクリアボーナスが増える。"}};

std::string join_levels(const std::vector<int>& levels, const char* comma, const char* last) {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) out += i + 1 == levels.size() ? last : comma;
        out += std::to_string(levels[i]);
    }
    return out;
}

// The hint on arrival in a region: its name, its levels and what waits at the end.
Name arrival_text(const RegionPlan& p, std::string store[3]) {
    std::string tc = join_levels(p.zones, "、", "、"), en = join_levels(p.zones, ", ", " and "),
                jp = join_levels(p.zones, "・", "・");
    if (p.boss) {
        std::string b = std::to_string(p.boss);
        store[0] = std::string(p.name.tc) + "。這裡的敵人等級為 " + tc + "，盡頭有等級 " + b +
                   " 的頭目把守。腳下的傳送陣可以返回。";
        store[1] = std::string(p.name.en) + ". Enemies here are level " + en + "; a level " + b +
                   " boss guards the far end. The pad you stand on leads back.";
        store[2] = std::string(p.name.jp) + "。ここの敵はレベル " + jp + "。奥ではレベル " + b +
                   " のボスが待ち構える。足元の魔法陣で戻れる。";
    } else {
        store[0] = std::string(p.name.tc) + "。這裡的敵人等級為 " + tc +
                   "。盡頭的金色大門就是出口。腳下的傳送陣可以返回。";
        store[1] = std::string(p.name.en) + ". Enemies here are level " + en +
                   ". The golden gate at the far end is the way out. The pad you stand on leads back.";
        store[2] = std::string(p.name.jp) + "。ここの敵はレベル " + jp +
                   "。奥の金の門が出口だ。足元の魔法陣で戻れる。";
    }
    return {store[0].c_str(), store[1].c_str(), store[2].c_str()};
}

std::string lower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

uint32_t hash(int x, int y, int salt) {
    uint32_t h = uint32_t(x) * 2654435761u ^ uint32_t(y) * 2246822519u ^ uint32_t(salt) * 3266489917u;
    h = (h ^ (h >> 15)) * 2246822519u;
    return h ^ (h >> 13);
}

class World {
  public:
    World() {
        ground_.assign(size_t(kMapWidth) * kMapHeight, 0);
        edges_ = deco_ = collision_ = ground_;
        reserved_.assign(ground_.size(), false);
    }

    void lay_out() {
        border();
        for (int r = 0; r < kRegions; ++r) region(r);
        link_pairs();
        edges();
        // Last, so that the other objects keep their ids: each region's area under the key of
        // its name in the battle texts.
        for (int r = 0; r < kRegions; ++r)
            add("region", "region_" + lower(kPlan[r].name.en), kMarginX + kGridX[r] * kRegionWidth,
                kMarginY + kGridY[r] * kRegionHeight, kRegionWidth, kRegionHeight);
    }

    json to_json(const std::string& tileset_file,
                 std::vector<std::pair<std::string, const std::vector<uint32_t>*>>& data) const {
        json layers = json::array();
        auto tile_layer = [&](int id, const char* name, const std::vector<uint32_t>& cells, bool visible) {
            std::string key = std::string("@@") + name + "@@";
            data.push_back({key, &cells});
            layers.push_back({{"id", id},
                              {"name", name},
                              {"type", "tilelayer"},
                              {"x", 0},
                              {"y", 0},
                              {"width", kMapWidth},
                              {"height", kMapHeight},
                              {"opacity", visible ? 1.0 : 0.5},
                              {"visible", visible},
                              {"data", key}});
        };
        tile_layer(1, "ground", ground_, true);
        tile_layer(2, "edges", edges_, true);
        tile_layer(3, "deco", deco_, true);
        tile_layer(4, "collision", collision_, false);
        json objects = json::array();
        for (const Obj& o : objects_) objects.push_back(o.to_json());
        layers.push_back({{"id", 5},
                          {"name", "objects"},
                          {"type", "objectgroup"},
                          {"x", 0},
                          {"y", 0},
                          {"opacity", 1.0},
                          {"visible", true},
                          {"draworder", "topdown"},
                          {"objects", objects}});
        return {{"type", "map"},
                {"version", "1.10"},
                {"tiledversion", "1.10.2"},
                {"orientation", "orthogonal"},
                {"renderorder", "right-down"},
                {"infinite", false},
                {"compressionlevel", -1},
                {"width", kMapWidth},
                {"height", kMapHeight},
                {"tilewidth", kTilePixels},
                {"tileheight", kTilePixels},
                {"nextlayerid", 6},
                {"nextobjectid", int(objects_.size()) + 1},
                {"tilesets", json::array({{{"firstgid", 1}, {"source", tileset_file}}})},
                {"layers", layers}};
    }

  private:
    struct Obj {
        int id = 0;
        std::string name, type;
        int x = 0, y = 0, w = 1, h = 1;  // tiles, top left
        int tile = -1;                   // tile index shown, -1 for none
        json properties = json::array();
        json to_json() const {
            json j = {{"id", id},
                      {"name", name},
                      {"type", type},
                      {"x", x * kTilePixels},
                      {"y", (tile >= 0 ? y + h : y) * kTilePixels},  // tile objects stand on their bottom
                      {"width", w * kTilePixels},
                      {"height", h * kTilePixels},
                      {"rotation", 0},
                      {"visible", true}};
            if (tile >= 0) j["gid"] = tile + 1;
            if (type == "player_start") {
                j["point"] = true;
                j["width"] = 0;
                j["height"] = 0;
                j["x"] = x * kTilePixels + kTilePixels / 2;
                j["y"] = y * kTilePixels + kTilePixels / 2;
            }
            if (!properties.empty()) j["properties"] = properties;
            return j;
        }
        Obj& prop(const char* key, const char* kind, json value) {
            properties.push_back({{"name", key}, {"type", kind}, {"value", std::move(value)}});
            return *this;
        }
    };

    size_t at(int x, int y) const { return size_t(y) * kMapWidth + size_t(x); }
    static uint32_t gid(int tile) { return uint32_t(tile + 1); }

    Obj& add(std::string type, std::string name, int x, int y, int w, int h, int tile = -1) {
        Obj o;
        o.id = int(objects_.size()) + 1;
        o.type = std::move(type);
        o.name = std::move(name);
        o.x = x;
        o.y = y;
        o.w = w;
        o.h = h;
        o.tile = tile;
        objects_.push_back(std::move(o));
        return objects_.back();
    }

    // Region-local cells.
    void fill(int x0, int y0, int x1, int y1, const std::function<void(int, int)>& f) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) f(ox_ + x, oy_ + y);
    }
    void set_wall(int x0, int y0, int x1, int y1) {
        fill(x0, y0, x1, y1, [&](int x, int y) {
            ground_[at(x, y)] = gid(region_tile(r_, wall));
            collision_[at(x, y)] = gid(region_tile(r_, wall));
        });
    }
    void set_path(int x0, int y0, int x1, int y1) {
        fill(x0, y0, x1, y1, [&](int x, int y) {
            if (ground_[at(x, y)] != gid(water)) ground_[at(x, y)] = gid(region_tile(r_, path));
            collision_[at(x, y)] = 0;
            if (ground_[at(x, y)] == gid(water)) ground_[at(x, y)] = gid(bridge);
        });
        reserve(x0, y0 - 1, x1, y1 + 1);
    }
    void reserve(int x0, int y0, int x1, int y1) {
        fill(x0, y0, x1, y1, [&](int x, int y) { reserved_[at(x, y)] = true; });
    }
    void mark_zone(int x0, int y0, int x1, int y1) {
        fill(x0, y0, x1, y1, [&](int x, int y) {
            uint32_t g = ground_[at(x, y)];
            if (g == gid(region_tile(r_, ground)) || g == gid(region_tile(r_, ground_b)))
                ground_[at(x, y)] = gid(region_tile(r_, zone_ground));
        });
    }

    // A zone is tall grass beside the lane's road, and across the road (the whole lane high)
    // only in crossings of kCrossing tiles every kCrossingEvery, so that the walk along the
    // route meets about a battle per ten seconds and a player who wants more steps into the
    // grass (dawnrpg-sim runs: with the grass over the whole road a battle came every 4.7 s
    // of walking on the way). A free column parts each crossing from the grass beside the
    // road: an encounter area left clears the zone flag, so two areas never touch.
    static constexpr int kCrossing = 6, kCrossingEvery = 20;
    void zone(int level, char lane, int x0, int x1, const Lane& l) {
        const std::string name = "zone_lv" + std::to_string(level) + "_" + lane;
        int parts = 0;
        auto area = [&](int xa, int ya, int xb, int yb) {
            if (xb < xa || yb < ya) return;
            mark_zone(xa, ya, xb, yb);
            add("meetEmemyZone", parts++ ? name + "_" + std::to_string(parts) : name, ox_ + xa, oy_ + ya,
                xb - xa + 1, yb - ya + 1)
                .prop("enemyLevel", "float", level)
                .prop("region", "int", r_);
            fill(xa, ya, xb, yb, [&](int x, int y) {
                if (ground_[at(x, y)] == gid(region_tile(r_, path)))
                    ground_[at(x, y)] = gid(region_tile(r_, zone_ground));
            });
        };
        for (int cx = x0; cx <= x1; cx += kCrossingEvery) {
            area(cx, l.top, std::min(cx + kCrossing - 1, x1), l.bottom);
            const int fx0 = cx + kCrossing + 1, fx1 = std::min(cx + kCrossingEvery - 2, x1);
            area(fx0, l.top, fx1, l.path - 1);
            area(fx0, l.path + 2, fx1, l.bottom);
        }
    }

    void hint(const std::string& name, const Name& text, int x0, int y0, int x1, int y1, int sign_x,
              int sign_y) {
        add("roadobject", name, ox_ + x0, oy_ + y0, x1 - x0 + 1, y1 - y0 + 1)
            .prop("tips_TC", "string", text.tc)
            .prop("tips_EN", "string", text.en)
            .prop("tips_JP", "string", text.jp);
        deco_[at(ox_ + sign_x, oy_ + sign_y)] = gid(sign);
        reserve(sign_x - 1, sign_y - 1, sign_x + 1, sign_y + 1);
    }

    Obj& pad(const std::string& name, int x, int y, int tile = teleport_pad) {
        reserve(x - 1, y - 1, x + 2, y + 2);
        return add("tppoint", name, ox_ + x, oy_ + y, 2, 2, tile).prop("pointstate", "string", "tp");
    }

    // An end-of-run gate at (x, y); from row `open` down to the path the corridor's wall is cut
    // away so that the gate can be reached.
    void gate(const std::string& name, int x, int y, int open) {
        if (open < kLaneC.path) set_path(x - 1, open, x + 2, kLaneC.path - 1);
        reserve(x - 1, y - 1, x + 2, y + 2);
        add("tppoint", name, ox_ + x, oy_ + y, 2, 2, exit_gate).prop("pointstate", "string", "gameclear");
    }

    void enemy(const std::string& name, int level, bool boss, int x, int y) {
        const RegionPlan& p = kPlan[r_];
        int hp = boss ? p.boss_hp * level : 5 * level;
        int atk = boss ? level / p.boss_atk : level / 10, def = atk;
        int spd = boss ? level / 10 : 0, exp = boss ? 100 * level : 50 * level;
        reserve(x - 1, y - 1, x + 2, y + 2);
        Obj& o = add("enemy_onmap", name, ox_ + x, oy_ + y, 2, 2, boss ? boss_mark : enemy_mark);
        o.prop("enemyLevel", "int", level)
            .prop("is_boss", "bool", boss)
            .prop("extraplus", "bool", true)
            .prop("e_hp", "int", hp)
            .prop("e_atk", "int", atk)
            .prop("e_def", "int", def)
            .prop("e_spd", "int", spd)
            .prop("e_exp", "int", exp)
            .prop("region", "int", r_);  // the battle's backdrop
        if (boss) boss_of_region_[r_] = int(objects_.size()) - 1;
    }

    // Every cell starts as the wall of the region nearest to it.
    void border() {
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x) {
                int gx = std::clamp((x - kMarginX) / kRegionWidth, 0, 2);
                int gy = std::clamp((y - kMarginY) / kRegionHeight, 0, 2);
                int r = 0;
                while (kGridX[r] != gx || kGridY[r] != gy) ++r;
                ground_[at(x, y)] = gid(region_tile(r, wall));
            }
    }

    void region(int r) {
        const RegionPlan& p = kPlan[r];
        r_ = r;
        ox_ = kMarginX + kGridX[r] * kRegionWidth;
        oy_ = kMarginY + kGridY[r] * kRegionHeight;
        const int W = kRegionWidth - 1, H = kRegionHeight - 1;

        fill(0, 0, W, H, [&](int x, int y) {
            bool b = hash(x, y, 7) % 100 < 18;
            ground_[at(x, y)] = gid(region_tile(r, b ? ground_b : ground));
        });
        set_wall(0, 0, W, 1);
        set_wall(0, H - 1, W, H);
        set_wall(0, 0, 1, H);
        set_wall(W - 1, 0, W, H);
        // The hedges between the lanes, with their gaps.
        set_wall(2, 13, p.teleport_ab ? W - 2 : 55, 14);
        set_wall(8, 25, W - 2, 26);
        // The boss corridor at the end of lane C.
        set_wall(52, kLaneC.top, W - 2, kLaneC.path - 1);
        set_wall(52, kLaneC.path + 2, W - 2, kLaneC.bottom);
        if (p.river) {
            fill(24, kLaneB.top, 26, kLaneB.bottom, [&](int x, int y) {
                ground_[at(x, y)] = gid(water);
                collision_[at(x, y)] = gid(water);
            });
            reserve(22, kLaneB.top, 28, kLaneB.bottom);
        }

        // The route.
        set_path(2, kLaneA.path, 59, kLaneA.path + 1);
        if (!p.teleport_ab) set_path(58, kLaneA.path, 59, kLaneB.path + 1);
        set_path(4, kLaneB.path, 59, kLaneB.path + 1);
        set_path(4, kLaneB.path, 5, kLaneC.path + 1);
        set_path(4, kLaneC.path, W - 2, kLaneC.path + 1);
        // A teleport pad stands at the closed end of its road, walls behind and beside it: a
        // player who comes out on it still holding the stick stays on it, and leaves it along
        // the road, never over it again (stepping off past it and back sent the player back).
        if (p.teleport_ab)
            for (const Lane* l : {&kLaneA, &kLaneB}) alcove(58, l->path);
        alcove(58, kLaneC.path);  // the portal, or the exit
        reserve(2, kLaneA.top, 13, kLaneA.bottom);
        reserve(52, kLaneA.top, W - 2, kLaneA.bottom);
        reserve(54, kLaneB.top, W - 2, kLaneB.bottom);
        reserve(2, kLaneB.top, 7, kLaneC.bottom);

        // Zones along the route.
        const auto& z = p.zones;
        if (z.size() == 4) {
            zone(z[0], 'A', 14, 31, kLaneA);
            zone(z[1], 'A', 34, 51, kLaneA);
            zone(z[2], 'B', 8, 41, kLaneB);
            zone(z[3], 'C', 8, 45, kLaneC);
        } else {
            size_t n = z.size();
            zone(z[0], 'A', 14, 51, kLaneA);
            zone(z[n >= 2 ? 1 : 0], 'B', 8, 41, kLaneB);
            zone(z[n - 1], 'C', 8, 45, kLaneC);
        }

        // Start or arrival.
        const std::string region_name = lower(p.name.en);
        if (r == 0) {
            add("player_start", "player_start", ox_ + 4, oy_ + kLaneA.path, 1, 1);
            hint(kWalkTip.key, kWalkTip.text, 2, kLaneA.top, 7, kLaneA.bottom, 6, kLaneA.path - 2);
            hint(kZoneTip.key, kZoneTip.text, 10, kLaneA.top, 13, kLaneA.bottom, 12, kLaneA.path - 2);
            hint(kBattleTip.key, kBattleTip.text, 32, kLaneA.top, 33, kLaneA.bottom, 33, kLaneA.path - 2);
            hint(kEnemyTip.key, kEnemyTip.text, 47, kLaneB.top, 52, kLaneB.bottom, 50, kLaneB.path - 2);
            hint(kSettleTip.key, kSettleTip.text, 2, kLaneC.top, 7, kLaneC.bottom, 7, kLaneC.path - 2);
        } else {
            arrival_pad_[r] = int(objects_.size());
            pad("return_" + region_name, 3, kLaneA.path);
            std::string store[3];
            hint("hint_" + region_name, arrival_text(p, store), 2, kLaneA.top, 8, kLaneA.bottom, 7,
                 kLaneA.path - 2);
        }
        if (p.teleport_ab) {
            if (r == 0)
                hint(kTeleportTip.key, kTeleportTip.text, 52, kLaneA.top, 56, kLaneA.bottom, 55,
                     kLaneA.path - 2);
            int a = int(objects_.size());
            pad("teleport_" + region_name + "_A", 58, kLaneA.path);
            pad("teleport_" + region_name + "_B", 58, kLaneB.path);
            objects_[size_t(a)].prop("target", "object", a + 2);
            objects_[size_t(a) + 1].prop("target", "object", a + 1);
        }

        // The map enemy, the boss and its portal, or the exit.
        enemy("enemy_lv" + std::to_string(p.elite), p.elite, false, 43, kLaneB.path);
        if (p.boss) {
            if (r == 0)
                hint(kBossTip.key, kBossTip.text, 46, kLaneC.top, 51, kLaneC.bottom, 49, kLaneC.path - 2);
            enemy("boss_lv" + std::to_string(p.boss), p.boss, true, 53, kLaneC.path);
            portal_of_region_[r] = int(objects_.size());
            pad("portal_lv" + std::to_string(p.boss), 58, kLaneC.path, portal_gate);
            if (r == 0) gate("gameclear_" + region_name, kGateHomeX, kLaneC.path - 2, kLaneC.path - 3);
        } else {
            hint(kExitTip.key, kExitTip.text, 46, kLaneC.top, 51, kLaneC.bottom, 49, kLaneC.path - 2);
            reserve(57, kLaneC.path - 1, 60, kLaneC.path + 2);
            gate("gameclear", 58, kLaneC.path, kLaneC.path);
        }

        signposts(p.teleport_ab);
        landmark(r, kLooks[r].landmark);
        outline(p.teleport_ab, kLooks[r].outline);
        scatter(r);
    }

    // The cell's wall and ground: a wall or hedge of the region.
    void wall_cell(int x, int y) {
        ground_[at(ox_ + x, oy_ + y)] = gid(region_tile(r_, wall));
        collision_[at(ox_ + x, oy_ + y)] = gid(region_tile(r_, wall));
    }
    bool free_cell(int x, int y) const {
        size_t i = at(ox_ + x, oy_ + y);
        return !reserved_[i] && !collision_[i] && !deco_[i];
    }

    // The road's end at (x, row): walls east of it and along its two sides, open to the west.
    void alcove(int x, int row) {
        set_wall(x + 2, row - 1, x + 3, row + 2);
        set_wall(x, row - 1, x + 1, row - 1);
        set_wall(x, row + 2, x + 1, row + 2);
    }

    // The hedges and outer walls bulge into the lanes by the region's outline, leaving the
    // roads, their margins, the turns between lanes and every reserved cell alone.
    void outline(bool teleport_ab, Outline o) {
        for (int x = 2; x <= kRegionWidth - 3; ++x) {
            auto grow = [&](int from, int step, int phase) {
                for (int d = 0; d < outline_depth(o, x, phase); ++d) {
                    int y = from + step * d;
                    if (!free_cell(x, y) || ground_[at(ox_ + x, oy_ + y)] == gid(water)) break;
                    wall_cell(x, y);
                }
            };
            grow(kLaneA.top, 1, 0);
            if (teleport_ab || x < 54) {
                grow(kLaneA.bottom, -1, 1);
                grow(kLaneB.top, 1, 2);
            }
            if (x > 9 && x < 50) {
                grow(kLaneB.bottom, -1, 3);
                grow(kLaneC.top, 1, 4);
                grow(kLaneC.bottom, -1, 5);
            }
        }
    }

    // Signposts beside the road where it turns from one lane into the next, pointing the way.
    void signposts(bool teleport_ab) {
        auto post = [&](int x, int y, int tile) {
            if (!deco_[at(ox_ + x, oy_ + y)]) deco_[at(ox_ + x, oy_ + y)] = gid(tile);
            reserve(x, y, x, y);
        };
        if (!teleport_ab) post(57, kLaneA.path - 1, arrow_south);
        post(55, kLaneB.path - 1, arrow_west);
        post(7, kLaneB.path + 2, arrow_south);
        post(7, kLaneC.path - 1, arrow_east);
    }

    // An oval of water (or of another tile) on the free cells around (cx, cy).
    void pool(float cx, float cy, float rx, float ry, int tile = water) {
        fill(int(cx - rx), int(cy - ry), int(cx + rx), int(cy + ry), [&](int x, int y) {
            float dx = (float(x - ox_) - cx) / rx, dy = (float(y - oy_) - cy) / ry;
            if (dx * dx + dy * dy > 1 || !free_cell(x - ox_, y - oy_)) return;
            ground_[at(x, y)] = gid(tile);
            collision_[at(x, y)] = gid(tile);
        });
    }
    // Lone solid things (trunks, pillars) or plain decorations in a row, every `step` columns.
    void row_of(int tile, int x0, int x1, int step, int y, bool solid) {
        for (int x = x0; x <= x1; x += step) {
            if (!free_cell(x, y)) continue;
            deco_[at(ox_ + x, oy_ + y)] = gid(tile);
            if (solid) collision_[at(ox_ + x, oy_ + y)] = gid(tile);
            reserve(x - 1, y, x + 1, y);
        }
    }

    // The region's landmark, on free ground away from the roads.
    void landmark(int r, Landmark l) {
        const int tree = region_tile(r, obstacle);
        switch (l) {
            case Landmark::pond:  // a pond below the road in lane B, before the map enemy
                pool(36, 23, 3.5f, 1.6f);
                break;
            case Landmark::flower_ring:  // a ring of flowers round a standing stone in lane A
                for (int i = 0; i < 24; ++i) {
                    float a = float(i) * 0.2618f;
                    int x = 30 + int(std::lround(4.5f * std::cos(a))),
                        y = 4 + int(std::lround(2.2f * std::sin(a)));
                    if (free_cell(x, y)) deco_[at(ox_ + x, oy_ + y)] = gid(flowers);
                }
                row_of(stone, 30, 30, 1, 4, true);
                break;
            case Landmark::grove:  // an old grove at the foot of lane C
                fill(26, 35, 31, 36, [&](int x, int y) {
                    if (!free_cell(x - ox_, y - oy_)) return;
                    deco_[at(x, y)] = gid(tree);
                    collision_[at(x, y)] = gid(tree);
                });
                break;
            case Landmark::oasis:  // an oasis ringed by cacti in lane B
                pool(32, 23, 3, 1.4f);
                row_of(tree, 27, 37, 5, 22, true);
                break;
            case Landmark::frozen_lake:  // a frozen lake over lane A
                pool(24, 4, 5, 1.7f);
                break;
            case Landmark::lava_field:  // lava pools strewn below the road of lane B
                row_of(tree, 10, 40, 3, 23, true);
                row_of(tree, 12, 40, 6, 17, true);
                break;
            case Landmark::ponds:  // three murky ponds
                pool(18, 4, 3, 1.4f);
                pool(34, 23, 3, 1.4f);
                pool(28, 36, 3.5f, 1.2f);
                break;
            case Landmark::colonnade:  // a colonnade along the road of lane B
                row_of(tree, 10, 40, 3, kLaneB.path - 2, true);
                row_of(tree, 10, 40, 3, kLaneB.path + 3, true);
                break;
            case Landmark::braziers:  // braziers along the road of lane C
                row_of(tree, 10, 46, 4, kLaneC.path - 2, true);
                row_of(tree, 12, 46, 4, kLaneC.path + 3, true);
                break;
        }
    }

    // The edges layer: the rim of tall grass where it meets other open ground, and the shadow
    // under a hedge or wall.
    void edges() {
        auto zone_at = [&](int x, int y) {
            uint32_t g = ground_[at(x, y)];
            for (int r = 0; r < kRegions; ++r)
                if (g == gid(region_tile(r, zone_ground))) return true;
            return false;
        };
        auto wall_at = [&](int x, int y) {
            uint32_t g = ground_[at(x, y)];
            for (int r = 0; r < kRegions; ++r)
                if (g == gid(region_tile(r, wall))) return true;
            return false;
        };
        for (int y = 1; y + 1 < kMapHeight; ++y)
            for (int x = 1; x + 1 < kMapWidth; ++x) {
                if (collision_[at(x, y)]) continue;
                auto open = [&](int nx, int ny) { return !zone_at(nx, ny) && !collision_[at(nx, ny)]; };
                int mask = 0;
                if (zone_at(x, y))
                    mask = (open(x, y - 1) ? rim_north : 0) | (open(x + 1, y) ? rim_east : 0) |
                           (open(x, y + 1) ? rim_south : 0) | (open(x - 1, y) ? rim_west : 0);
                if (mask)
                    edges_[at(x, y)] = gid(zone_rim + mask - 1);
                else if (wall_at(x, y - 1))
                    edges_[at(x, y)] = gid(hedge_shadow);
            }
    }

    // Obstacles (solid) and small decorations (not) on free ground.
    void scatter(int r) {
        fill(2, 2, kRegionWidth - 3, kRegionHeight - 3, [&](int x, int y) {
            size_t i = at(x, y);
            if (reserved_[i] || collision_[i] || deco_[i]) return;
            // A trunk stands alone, so that it collides as a disc the player glances off.
            bool beside = collision_[i - 1] || collision_[i + 1] || collision_[i - size_t(kMapWidth)] ||
                          collision_[i + size_t(kMapWidth)];
            uint32_t roll = hash(x, y, 11 + r) % 100;
            if (roll < 7 && !beside) {
                deco_[i] = gid(region_tile(r, obstacle));
                collision_[i] = gid(region_tile(r, obstacle));
            } else if (roll < 10 && roll >= 7) {
                deco_[i] = gid(r < 3 ? flowers : stone);
            }
        });
    }

    void link_pairs() {
        for (int r = 0; r + 1 < kRegions; ++r) {
            Obj& portal = objects_[size_t(portal_of_region_[r])];
            Obj& back = objects_[size_t(arrival_pad_[r + 1])];
            portal.prop("target", "object", back.id);
            back.prop("target", "object", portal.id);
            objects_[size_t(boss_of_region_[r])].prop("portal", "object", portal.id);
        }
    }

    std::vector<uint32_t> ground_, edges_, deco_, collision_;
    std::vector<bool> reserved_;  // kept free of obstacles
    std::vector<Obj> objects_;
    int r_ = 0, ox_ = 0, oy_ = 0;
    int portal_of_region_[kRegions] = {};
    int arrival_pad_[kRegions] = {};
    int boss_of_region_[kRegions] = {};
};

// A tile layer's ids, one map row per line.
std::string rows_text(const std::vector<uint32_t>& cells) {
    std::string out = "[";
    for (int y = 0; y < kMapHeight; ++y) {
        out += "\n    ";
        for (int x = 0; x < kMapWidth; ++x) {
            out += std::to_string(cells[size_t(y) * kMapWidth + size_t(x)]);
            if (x + 1 < kMapWidth || y + 1 < kMapHeight) out += ",";
        }
    }
    return out + "]";
}

}  // namespace

std::string world_map_json(const std::string& tileset_file) {
    World world;
    world.lay_out();
    std::vector<std::pair<std::string, const std::vector<uint32_t>*>> data;
    std::string text = world.to_json(tileset_file, data).dump(1, ' ', false);
    for (const auto& [key, cells] : data) {
        std::string placeholder = "\"" + key + "\"";
        text.replace(text.find(placeholder), placeholder.size(), rows_text(*cells));
    }
    return text + "\n";
}

std::string tileset_json(const std::string& image_file, int image_width, int image_height) {
    json t = {{"type", "tileset"},
              {"version", "1.10"},
              {"tiledversion", "1.10.2"},
              {"name", "world_tiles"},
              {"image", image_file},
              {"imagewidth", image_width},
              {"imageheight", image_height},
              {"tilewidth", kTilePixels},
              {"tileheight", kTilePixels},
              {"tilecount", kTileCount},
              {"columns", kTilesetColumns},
              {"margin", 0},
              {"spacing", 0}};
    return t.dump(1) + "\n";
}

}  // namespace mapgen
