// The shipped world map: what it holds, that a walk from the start reaches all of it in the
// order of rising levels, and the scene objects it builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <set>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "engine/widgets.hpp"
#include "game/battle/game_manager.hpp"
#include "game/map/map_data.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/roadobject.hpp"
#include "game/map/world_map.hpp"
#include "game/scenes/battle_parts.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

using namespace dawn;
using namespace dawn::game;

namespace {

// An exact set: a zone level missing from it fails the test just as an extra one does, while
// several zones may share a level. Map enemies that are no bosses must also take their level from
// here.
const std::set<int> kZoneLevels{1, 5, 10, 20, 30, 40, 80, 100, 125, 150, 175, 200, 600, 700, 800, 900};
// Kept in rising order, because the test sorts the levels it finds before comparing. As a list it
// also counts repeats, so two bosses of one level would not match.
const std::vector<int> kBossLevels{25, 40, 50, 150, 180, 200, 499, 999};

// Parses the shipped map once for the whole suite. The tests share that one copy and only read it,
// so they can run in any order.
class WorldMapFile : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        Services s;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        // The engine is needed only while the file loads. The parsed map is moved to the heap so
        // that it outlives this function and serves every test of the suite.
        Engine e(std::move(s));
        MapParse p = load_map_file(e, kWorldMapFile);
        ASSERT_TRUE(p.map) << p.error;
        map_ = new MapData(std::move(*p.map));
    }
    static void TearDownTestSuite() {
        delete map_;
        map_ = nullptr;
    }
    static const MapData& map() { return *map_; }
    static MapData* map_;
};
MapData* WorldMapFile::map_ = nullptr;

// Searches the points from front to back and gives null when no point has the id, so callers check
// the result before they use it.
const MapPoint* point(const MapData& m, int id) {
    for (const MapPoint& p : m.points)
        if (p.id == id) return &p;
    return nullptr;
}

TEST_F(WorldMapFile, HoldsEveryLevelTableEveryBossPortalPairsAndTheExit) {
    const MapData& m = map();
    std::set<int> zone_levels;
    // Levels of zones are fractional and are cut, not rounded, for the comparison: 5.9 would count
    // as 5.
    for (const MapZone& z : m.zones) zone_levels.insert(int(z.enemyLevel));
    EXPECT_EQ(zone_levels, kZoneLevels);

    std::vector<int> bosses;
    for (const MapEnemy& e : m.enemies) {
        if (!e.is_boss) {
            EXPECT_TRUE(kZoneLevels.count(e.enemyLevel)) << e.name << ": a map enemy's level has a table";
            continue;
        }
        bosses.push_back(e.enemyLevel);
        // Follows the link both ways: if the boss names portal 12 and that leads to point 40, then
        // point 40 must lead back to 12. The portal itself has to start hidden. The lookups are
        // asserted because the lines after them dereference the result.
        const MapPoint* portal = point(m, e.portal);
        ASSERT_TRUE(portal) << e.name << " reveals no portal";
        EXPECT_FALSE(portal->visible) << portal->name;
        const MapPoint* back = point(m, portal->target);
        ASSERT_TRUE(back) << portal->name << " leads to no point";
        EXPECT_EQ(back->target, portal->id) << portal->name << " and " << back->name << " form a pair";
    }
    std::sort(bosses.begin(), bosses.end());
    EXPECT_EQ(bosses, kBossLevels);

    int visible_pairs = 0;
    std::vector<std::string> exits;
    for (const MapPoint& p : m.points) {
        if (p.pointstate == tppointState::gameclear) exits.push_back(p.name);
        const MapPoint* other = point(m, p.target);
        // Counts a pair once, at its lower id: points 3 and 7 that lead to each other add one at 3
        // and nothing at 7. Both ends must be visible, which leaves out the bosses' hidden
        // portals.
        visible_pairs += p.pointstate == tppointState::tp && p.visible && other && other->visible &&
                         other->target == p.id && p.id < other->id;
    }
    EXPECT_GE(visible_pairs, 2) << "teleport pairs besides the portals";
    EXPECT_EQ(exits, (std::vector<std::string>{"gameclear_grassland", "gameclear"}))
        << "a gate home behind the first boss and one at the route's end";
    EXPECT_GE(m.hints.size(), 8u);
}

// Every battle stands on the backdrop of the region it is met in: each boss in its own
// region, one after another along the route, the zones and map enemies beside them.
TEST_F(WorldMapFile, EveryBattleKnowsItsRegionAndEachBossStandsInItsOwn) {
    const MapData& m = map();
    // Keyed by level, so the loop below meets the bosses from the weakest to the strongest
    // whatever their order in the file.
    std::map<int, int> boss_region;
    std::set<int> regions;
    for (const MapEnemy& e : m.enemies) {
        regions.insert(e.region);
        if (e.is_boss) boss_region[e.enemyLevel] = e.region;
    }
    for (const MapZone& z : m.zones) regions.insert(z.region);
    EXPECT_EQ(regions, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8})) << "battles in all nine regions";
    // The lowest boss must stand in region 0, the next in region 1 and so on. With the eight
    // levels of kBossLevels the last one lands in region 7, so region 8 gets its battles from
    // zones and other map enemies.
    int expected = 0;
    for (const auto& [level, region] : boss_region)
        EXPECT_EQ(region, expected++) << "the boss of level " << level;
}

// A walk over the free cells from the start, taking every teleport it steps on (a portal
// once its boss has been reached), reaches every object, zones in rising order of level.
TEST_F(WorldMapFile, AWalkFromTheStartReachesEverythingWithLevelsRising) {
    // The walk is a breadth-first search over tiles, so an object's step number tells how early
    // the route can meet it. Cells are numbered row by row from the top left, while world y grows
    // upwards, hence the flips below.
    const MapData& m = map();
    const int w = m.width, h = m.height;
    // On a map 10 wide and 6 high, the point (2.5, 4.5) is column 2, row 6 - 1 - 4 = 1, so cell
    // 12. The clamp keeps points on or past the edge in the outermost cells.
    auto cell_of = [&](Vec2 p) {
        return std::clamp(int(p.x), 0, w - 1) + std::clamp(h - 1 - int(p.y), 0, h - 1) * w;
    };
    // Goes back from a cell to its centre: cell 12 of that 10 by 6 map gives (2.5, 4.5). The
    // comparison is strict, so a centre lying exactly on an area's border is outside it.
    auto inside = [&](const MapArea& a, int cell) {
        float x = float(cell % w) + 0.5f, y = float(h - cell / w) - 0.5f;
        return std::fabs(x - a.centre.x) < a.size.x / 2 && std::fabs(y - a.centre.y) < a.size.y / 2;
    };
    std::vector<char> solid(size_t(w) * size_t(h), 0);
    for (const MapArea& a : m.walls)
        for (int c = 0; c < w * h; ++c)
            if (inside(a, c)) solid[size_t(c)] = 1;

    std::vector<const MapObject*> all;
    for (const auto& o : m.zones) all.push_back(&o);
    for (const auto& o : m.enemies) all.push_back(&o);
    for (const auto& o : m.hints) all.push_back(&o);
    for (const auto& o : m.points) all.push_back(&o);
    std::map<const MapObject*, int> reached;  // object -> when the walk first stood in it
    std::vector<char> seen(solid.size(), 0);
    std::deque<int> queue{cell_of(m.start)};
    ASSERT_FALSE(solid[size_t(queue.front())]) << "the start is free";
    seen[size_t(queue.front())] = 1;
    int step = 0;
    // Tells whether the enemy that names this portal has been met. A portal that no enemy names
    // counts as open.
    auto boss_reached = [&](int portal) {
        for (const MapEnemy& e : m.enemies)
            if (e.portal == portal) return reached.count(&e) > 0;
        return true;
    };
    // Marks a cell when it is queued, not when it is taken out, so no cell enters the queue twice.
    // The range check also catches steps above the top row and below the bottom one.
    auto visit = [&](int c) {
        if (c < 0 || c >= w * h || seen[size_t(c)] || solid[size_t(c)]) return;
        seen[size_t(c)] = 1;
        queue.push_back(c);
    };
    while (!queue.empty()) {
        int c = queue.front();
        queue.pop_front();
        ++step;
        // Objects are recorded before the teleports are tried, so a boss met in this very cell
        // already opens its portal.
        for (const MapObject* o : all)
            if (!reached.count(o) && inside(o->area, c)) reached[o] = step;
        // Each cell is looked at once, so a hidden portal carries the walk on only from cells
        // taken out after its boss was reached.
        for (const MapPoint& p : m.points)
            if (p.pointstate == tppointState::tp && inside(p.area, c) && (p.visible || boss_reached(p.id)))
                visit(cell_of(m.object(p.target)->area.centre));
        int x = c % w;
        // The column needs its own check: one cell left of column 0 is a valid index, but it is
        // the last cell of the row above.
        if (x > 0) visit(c - 1);
        if (x + 1 < w) visit(c + 1);
        visit(c - w);
        visit(c + w);
    }
    for (const MapObject* o : all) EXPECT_TRUE(reached.count(o)) << o->name << " cannot be reached";

    // Sorts by step and then by level, so objects first met in the same step cannot break the
    // order: (40, 10), (12, 5), (40, 5) gives 5, 5, 10.
    auto in_walk_order = [&](std::vector<std::pair<int, float>> by_step) {
        std::sort(by_step.begin(), by_step.end());
        std::vector<float> levels;
        for (auto& [s, level] : by_step) levels.push_back(level);
        return levels;
    };
    std::vector<std::pair<int, float>> zones, bosses;
    // Indexing the map adds a 0 for an object that was never reached, so this must stay after the
    // loop that reports unreachable objects, or it would hide them.
    for (const MapZone& z : m.zones) zones.push_back({reached[&z], z.enemyLevel});
    for (const MapEnemy& e : m.enemies)
        if (e.is_boss) bosses.push_back({reached[&e], float(e.enemyLevel)});
    auto z = in_walk_order(zones), b = in_walk_order(bosses);
    EXPECT_TRUE(std::is_sorted(z.begin(), z.end())) << "zone levels rise along the route";
    EXPECT_TRUE(std::is_sorted(b.begin(), b.end())) << "boss levels rise along the route";
    // Steps count from 1, so 0 means that no reached object has this name.
    auto when = [&](const std::string& name) {
        for (auto& [o, s] : reached)
            if (o->name == name) return s;
        return 0;
    };
    EXPECT_GT(when("gameclear_grassland"), when("boss_lv25")) << "the gate home lies behind the first boss";
}

// ---------------------------------------------------------------- the built scene

class WorldMapScene : public testing::Test {
  protected:
    // Builds a new engine and scene for each test. Loading the scene runs the callback, which
    // fills in the player and the world; the player is placed last because the start position
    // comes from the built map.
    void SetUp() override {
        Services s;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        engine = std::make_unique<Engine>(std::move(s));
        engine->log().set_stderr(false);
        engine->register_scene(0, "map", [this](Engine& e) {
            player = &e.create("player");
            player->set_tag("Player");
            player->add<RigidBody2D>();
            player->add<Collider2D>().size = {0.8f, 0.8f};
            MapParse parsed = load_map_file(e, kWorldMapFile);
            ASSERT_TRUE(parsed.map) << parsed.error;
            world = build_map_objects(e, *parsed.map, "maps");
            place_player(*player, world.start);
        });
        engine->load_scene_now(0);
    }
    // Sets the velocity again before every frame, so a collision cannot use it up for the rest of
    // the walk. With a zero velocity it simply lets frames pass, so that moves and triggers take
    // effect.
    void walk(Vec2 velocity, float seconds) {
        for (float t = 0; t < seconds; t += test::kFrame) {
            player->get<RigidBody2D>()->set_velocity(velocity);
            engine->frame(test::kFrame);
        }
    }
    std::unique_ptr<Engine> engine;
    GameObject* player = nullptr;
    WorldMap world;
};

TEST_F(WorldMapScene, BuildsTheMapsObjectsAndPlacesThePlayer) {
    ASSERT_TRUE(world.root);
    EXPECT_EQ(engine->log().entries().size(), 0u);
    auto layers = engine->find_all<TileLayer>();
    EXPECT_GE(layers.size(), 2u);
    EXPECT_EQ(layers[0]->columns * layers[0]->rows, int(layers[0]->tiles.size()));
    EXPECT_EQ(layers[0]->tilesets.at(0).image, "maps/world_tiles.png");
    EXPECT_EQ(world.zones.size() + world.enemies.size() + world.hints.size() + world.points.size(),
              world.by_id.size());

    int hidden = 0;
    for (GameObject* p : world.points) hidden += !p->active_self();
    // One for each entry of kBossLevels.
    EXPECT_EQ(hidden, 8) << "the eight portals wait for their bosses";
    for (GameObject* h : world.hints) {
        roadobject* r = h->get<roadobject>();
        ASSERT_TRUE(r && r->tips) << h->name();
        EXPECT_FALSE(r->tips->active_self());
    }
    EXPECT_EQ(player->position(), world.start);
}

TEST_F(WorldMapScene, WallsStopThePlayer) {
    float start_x = player->position().x;
    walk({-10, 0}, 2);
    // Unhindered, the walk would cover 20 tiles. The wall ends at x 2 and half the collider is
    // 0.4, so the centre should rest near 2.4; the limit leaves a little slack. The next check
    // rules out a player that never moved.
    EXPECT_GT(player->position().x, 2.3f) << "the region's wall is two tiles thick";
    EXPECT_LT(player->position().x, start_x);
}

TEST_F(WorldMapScene, HintAreasShowTheirTipOnlyToThePlayerWhileInside) {
    GameObject* hint = world.hints.front();
    GameObject& tips = *hint->get<roadobject>()->tips;
    Vec2 inside = hint->position(), away{100, 100};
    walk({0, 0}, 0.1f);
    EXPECT_TRUE(tips.active_self()) << "the player starts inside the first hint";
    player->get<RigidBody2D>()->move_to(away);
    walk({0, 0}, 0.1f);
    EXPECT_FALSE(tips.active_self()) << "the player left";

    // Brought in while the player is away and the tip is hidden; with the tip already showing, its
    // entry would prove nothing.
    GameObject& stranger = engine->create("stranger");
    stranger.set_position(inside);
    stranger.add<RigidBody2D>();
    stranger.add<Collider2D>().size = {0.8f, 0.8f};
    walk({0, 0}, 0.1f);
    EXPECT_FALSE(tips.active_self()) << "an object not tagged Player entering changes nothing";
    player->get<RigidBody2D>()->move_to(inside);
    walk({0, 0}, 0.1f);
    EXPECT_TRUE(tips.active_self());
    stranger.get<RigidBody2D>()->move_to(away);
    walk({0, 0}, 0.1f);
    EXPECT_TRUE(tips.active_self()) << "an object not tagged Player leaving changes nothing";
}

}  // namespace

namespace {

// A damaged world map must not leave the battle scene without a map to walk.
TEST(WorldMapFallback, ADamagedMapIsReportedAndTheTestMapStandsIn) {
    test::TempDir assets;
    std::filesystem::create_directories(assets.path + "/maps");
    // Valid JSON that lacks the tile height, so the parser gets as far as naming the missing key,
    // which the log check below expects word for word.
    test::write_file(assets.file("maps/world.tmj"), "{\"width\": 4, \"height\": 3, \"tilewidth\": 32}");
    Services s;
    s.assets_dir = assets.path;
    Engine e(std::move(s));
    e.log().set_stderr(false);
    WorldMap world;
    e.register_scene(0, "battle", [&](Engine& scene) {
        auto& gm = scene.create("game_manager").add<game_manager>();
        auto& stick = scene.create("joystick").add<Joystick>();
        world = build_world_map(scene, gm, stick);
    });
    e.load_scene_now(0);
    // No root means that the world map was not built; the zone and the player found below
    // therefore belong to the test map.
    EXPECT_FALSE(world.root);
    EXPECT_EQ(
        e.log().count("map maps/world.tmj: the map: missing \"tileheight\"; the small test map stands in"),
        1);
    EXPECT_TRUE(e.find<meetEmemyZone>());
    EXPECT_TRUE(e.find<player_movement>());
}

}  // namespace
