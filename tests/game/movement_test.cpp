// The map player, the camera and the encounter zone.
#include <gtest/gtest.h>

#include <optional>

#include "engine/ui.hpp"
#include "game/map/camera_follow.hpp"
#include "game/map/map_data.hpp"
#include "game/map/map_scale.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "game/map/world_map.hpp"
#include "game/scenes/battle_parts.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

bool running(BattleWorld& w) { return w.mov().player_rig->get_bool("Run"); }

constexpr float kSpeed = game::kMapRunSpeed;

TEST(Movement, DeflectionBecomesVelocityFacingAndRun) {
    struct Case {
        const char* what;
        Vec2 stick;
        Vec2 velocity;
        bool run;
        float scale_x;  // 1: the scene's facing, -1: mirrored
    };
    const Case cases[] = {
        {"centred", {0, 0}, {0, 0}, false, 1},
        {"inside the dead zone: slow, idle", {0.05f, 0.05f}, {0.05f * kSpeed, 0.05f * kSpeed}, false, 1},
        {"right mirrors the character", {1, 0}, {kSpeed, 0}, true, -1},
        {"straight up keeps the last facing", {0, 1}, {0, kSpeed}, true, -1},
        {"left restores the scene's facing", {-1, 0}, {-kSpeed, 0}, true, 1},
    };
    BattleWorld w;
    for (const Case& c : cases) {
        w.engine().ui().set_scripted_axes(c.stick);
        w.run(0.05f);
        const Vec2 v = w.mov().rig->velocity();
        EXPECT_NEAR(v.x, c.velocity.x, 1e-3f) << c.what;
        EXPECT_NEAR(v.y, c.velocity.y, 1e-3f) << c.what;
        EXPECT_EQ(running(w), c.run) << c.what;
        EXPECT_EQ(w.gm().arlet_count, c.run) << c.what << ": only a real deflection fills the meter";
        EXPECT_EQ(w.mov().object().local_scale().x, c.scale_x) << c.what;
    }
}

TEST(Movement, CooldownCountsGameTime) {
    BattleWorld w;
    w.engine().set_time_scale(2);
    w.engine().ui().set_scripted_axes({0, 1});
    w.mov().movecooldown(0.5f);
    w.run(0.2f);  // 0.4 s of game time
    EXPECT_FALSE(w.mov().canMov);
    EXPECT_EQ(w.mov().rig->velocity().y, 0);
    w.run(0.1f);
    EXPECT_TRUE(w.mov().canMov) << "0.5 s of game time is 0.25 s at double speed";
    EXPECT_NEAR(w.mov().rig->velocity().y, kSpeed, 1e-3f);
    w.engine().set_time_scale(1);
}

TEST(Movement, TheClassCharacterShowsBeforeTheFirstFrame) {
    BattleWorld w(game::characterclass::wolf);
    for (const char* c : {"soldier", "hero", "knight", "mace", "goblin"})
        EXPECT_FALSE(w.object(c)->active_self()) << c;
    EXPECT_TRUE(w.object("wolf")->active_self());
    EXPECT_EQ(w.mov().player_rig.get(), w.mov().a_wolf.get());
    w.engine().ui().set_scripted_axes({1, 0});
    w.run(0.05f);
    EXPECT_TRUE(w.mov().a_wolf->get_bool("Run"));
    EXPECT_TRUE(w.mov().canMov) << "the player can walk from the first frame";
}

// The world map as the player walks it, with the stick held for a time and then let go.
struct WorldWalk {
    BattleWorld w{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    Vec2 at() { return w.mov().object().position(); }
    void push(Vec2 stick, float seconds) {
        w.engine().ui().set_scripted_axes(stick);
        w.run(seconds);
        w.engine().ui().set_scripted_axes({0, 0});
        w.run(0.05f);
    }
};

// A lone solid tile of the shipped map (a tree) with open ground along its foot: no other wall,
// zone, map enemy or point in the lane that the walk past it takes.
std::optional<game::MapArea> lone_tree(Engine& e) {
    game::MapParse parsed = game::load_map_file(e, game::kWorldMapFile);
    if (!parsed.map) return std::nullopt;
    const game::MapData& m = *parsed.map;
    auto overlap = [](const game::MapArea& a, const game::MapArea& b) {
        return std::fabs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) / 2 &&
               std::fabs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) / 2;
    };
    for (const game::MapArea& tree : m.walls) {
        if (tree.size.x != 1 || tree.size.y != 1) continue;
        const game::MapArea lane{{tree.centre.x + 0.5f, tree.centre.y - 0.6f}, {8, 2.2f}};
        bool clear = true;
        for (const game::MapArea& other : m.walls)
            clear = clear && (&other == &tree || !overlap(other, lane));
        for (const game::MapZone& z : m.zones) clear = clear && !overlap(z.area, lane);
        for (const game::MapEnemy& en : m.enemies) clear = clear && !overlap(en.area, lane);
        for (const game::MapPoint& pt : m.points) clear = clear && !overlap(pt.area, lane);
        if (clear) return tree;
    }
    return std::nullopt;
}

TEST(Movement, SlidesAlongAWallAndWalksPastATreeTrunkWithoutStopping) {
    WorldWalk walk;
    // Up against the wall above the start, then pushed into it at an angle.
    walk.push({0, 1}, 3);
    const Vec2 at_wall = walk.at();
    walk.push({0, 1}, 0.25f);
    ASSERT_NEAR(walk.at().y, at_wall.y, 0.01f) << "the wall above the start stops the player";
    walk.push({0.7071f, 0.7071f}, 0.5f);
    EXPECT_GT(walk.at().x - at_wall.x, 0.9f * 0.5f * 0.7071f * kSpeed) << "slides along the wall";
    EXPECT_NEAR(walk.at().y, at_wall.y, 0.02f);

    // Along the foot of a tree: the hero's head and shoulders pass in front of its trunk.
    auto tree = lone_tree(walk.w.engine());
    ASSERT_TRUE(tree) << "the map has a tree standing alone";
    const float tree_bottom = tree->centre.y - 0.5f;
    const Vec2 from{tree->centre.x - 3, tree_bottom + 0.3f};
    walk.w.mov().rig->move_to(from);
    walk.w.run(0.05f);
    walk.push({1, 0}, 1.5f);
    EXPECT_GT(walk.at().x - from.x, 0.95f * 1.5f * kSpeed) << "nothing in the way";
    EXPECT_NEAR(walk.at().y, from.y, 0.01f);
    EXPECT_FALSE(walk.w.gm().battle_ing);
}

// A map of 22 x 12 tiles whose collision layer holds a row of lone trunks, one tile apart,
// along row 4 from the top (world y 7 to 8), built beside the test map's own objects.
game::WorldMap trunk_row(Engine& e) {
    constexpr int kW = 22, kH = 12, kRow = 4;
    std::string cells;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            cells += std::string(cells.empty() ? "" : ",") +
                     (y == kRow && x >= 4 && x <= 18 && x % 2 == 0 ? "1" : "0");
    const std::string tmj = R"({"type": "map", "orientation": "orthogonal", "infinite": false,
      "width": 22, "height": 12, "tilewidth": 32, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "source": "t.tsj"}],
      "layers": [{"type": "tilelayer", "name": "collision", "width": 22, "height": 12, "visible": false,
                  "data": [)" +
                            cells + R"(]},
                 {"type": "objectgroup", "name": "objects", "objects": [
                   {"id": 1, "name": "player_start", "type": "player_start", "point": true, "x": 16, "y": 16}]}]})";
    const std::string tsj = R"({"type": "tileset", "image": "t.png", "imagewidth": 32, "imageheight": 32,
      "tilewidth": 32, "tileheight": 32, "tilecount": 1, "columns": 1, "margin": 0, "spacing": 0})";
    game::MapParse parsed =
        game::parse_map(tmj, [&](const std::string&) -> std::optional<std::string> { return tsj; });
    EXPECT_TRUE(parsed.map) << parsed.error;
    return parsed.map ? game::build_map_objects(e, *parsed.map, "") : game::WorldMap{};
}

// Fault: a trunk met with a flat face held the hero against it, crawling along the face at
// the stick's small share across it (under half the speed) until past its corner.
TEST(Movement, WalksDiagonallyPastARowOfTrunksWithoutStopping) {
    BattleWorld w;
    // Built as a template, as a scene builds the world map: the colliders take their shapes
    // before they wake.
    game::WorldMap trunks;
    w.engine().instantiate(Template{[&](Engine& e, GameObject*) -> GameObject& {
                               trunks = trunk_row(e);
                               return trunks.root ? *trunks.root : e.create("no map");
                           }},
                           {0, 0});
    ASSERT_TRUE(trunks.root);
    const Vec2 stick{0.8f, 0.6f};  // up and right, across the row at a shallow angle
    const float start_y = 7.5f - 1.2f;
    // Each start meets the first trunk off its centre (from 4.8 the feet meet it head-on).
    for (float start_x : {3.4f, 3.6f, 3.8f, 4.0f, 4.2f, 4.4f, 4.6f}) {
        const Vec2 from{start_x, start_y - game::kFeetOffset};  // the feet below the row, left of it
        w.mov().rig->move_to(from);
        w.engine().ui().set_scripted_axes({0, 0});
        w.run(0.05f);
        w.engine().ui().set_scripted_axes(stick);
        Vec2 last = w.mov().object().position();
        float slowest = 1e9f;
        for (int i = 0; i < 8; ++i) {  // 2 s in quarters, through the row and beyond
            w.run(0.25f);
            const Vec2 at = w.mov().object().position();
            slowest = std::min(slowest, ((at.x - last.x) * stick.x + (at.y - last.y) * stick.y) / 0.25f);
            last = at;
        }
        const float along = ((last.x - from.x) * stick.x + (last.y - from.y) * stick.y) / 2;
        EXPECT_GT(slowest, 0.6f * kSpeed) << "from x " << start_x << ": held against a trunk";
        EXPECT_GT(along, 0.9f * kSpeed) << "from x " << start_x;
        EXPECT_GT(last.y, 9) << "from x " << start_x << ": through the row";
    }
}

TEST(Movement, AShortPushMovesAShortWay) {
    struct Case {
        const char* what;
        Vec2 stick;
        float seconds, least, most;  // tiles
    };
    const Case cases[] = {
        {"a tap of a tenth of a second stays inside one tile", {1, 0}, 0.1f, 0.2f, 0.99f},
        {"half a second of holding crosses a two-tile road", {0, -1}, 0.5f, 1.8f, 2.2f},
    };
    for (const Case& c : cases) {
        WorldWalk walk;
        const Vec2 from = walk.at();
        walk.push(c.stick, c.seconds);
        const float moved = (walk.at() - from).length();
        EXPECT_GT(moved, c.least) << c.what;
        EXPECT_LT(moved, c.most) << c.what;
    }
}

TEST(Movement, ResetAnimStopsTheRun) {
    BattleWorld w;
    w.engine().ui().set_scripted_axes({1, 0});
    w.run(0.05f);
    w.mov().reset_anim();
    EXPECT_FALSE(running(w));
}

TEST(Camera, ConvergesOnThePlayerAlongAnArc) {
    BattleWorld w;
    auto* cam = w.engine().find<game::camera_follow>();
    w.engine().ui().set_scripted_axes({0, 1});
    w.run(0.8f);
    w.engine().ui().set_scripted_axes({0, 0});
    bool left_the_plane = false;
    for (int i = 0; i < 30; ++i) {
        w.frame();
        left_the_plane |= std::fabs(cam->z + 10) > 1e-3f;
    }
    EXPECT_TRUE(left_the_plane) << "while catching up the path is an arc around the origin";
    w.run(8);
    const Vec2 p = w.mov().object().position();
    EXPECT_NEAR(cam->object().position().x, p.x, 0.01f);
    EXPECT_NEAR(cam->object().position().y, p.y + cam->yOffset, 0.01f);
    EXPECT_NEAR(cam->z, -10, 0.01f);
}

TEST(Camera, SlerpClampsAndIsLinearForParallelVectors) {
    const game::CameraPoint a{0, 0, -10}, b{0, 0, -20};
    EXPECT_FLOAT_EQ(game::slerp(a, b, 0.5f).z, -15);
    EXPECT_FLOAT_EQ(game::slerp(a, b, 3).z, -20);
    const auto half = game::slerp({10, 0, 0}, {0, 10, 0}, 0.5f);
    EXPECT_NEAR(half.x, 7.0711f, 1e-3f);
    EXPECT_NEAR(half.y, 7.0711f, 1e-3f);
}

TEST(Zone, EnteringSetsTheLevelAndBannerLeavingKeepsTheLevel) {
    BattleWorld w;
    auto* zone = w.engine().find<game::meetEmemyZone>();
    zone->enemyLevel = 7.9f;
    auto& gm = w.gm();
    gm.bossfight = true;
    GameObject& stranger = w.engine().create("stranger");
    zone->on_trigger_enter(stranger);
    EXPECT_FALSE(gm.arlet_zone) << "only the player counts";
    zone->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(gm.arlet_zone);
    EXPECT_EQ(gm.enemyLv, 7);
    EXPECT_FALSE(gm.bossfight);
    EXPECT_TRUE(w.shown("meet_enemy_GO"));
    EXPECT_EQ(w.text("meet_enemy_GO_lv"), "LV 7.9");
    zone->on_trigger_exit(w.mov().object());
    EXPECT_FALSE(gm.arlet_zone);
    EXPECT_FALSE(w.shown("meet_enemy_GO"));
    EXPECT_EQ(gm.enemyLv, 7);
}

TEST(Zone, WalkingInFillsTheMeterAndStartsABattle) {
    BattleWorld w;
    // Into the middle of the first zone: the arrival counts as an entry.
    auto* zone = w.engine().find<game::meetEmemyZone>();
    ASSERT_NE(zone, nullptr);
    w.mov().rig->move_to(zone->object().position());
    w.run(0.1f);
    EXPECT_TRUE(w.gm().arlet_zone);
    // Pace up and down inside it until a check starts a battle.
    float dir = -0.3f;
    bool met = false;
    for (int second = 0; second < 40 && !met; ++second, dir = -dir) {
        w.engine().ui().set_scripted_axes({0, dir});
        met = w.run_until([&] { return w.gm().battle_ing; }, 1);
    }
    EXPECT_TRUE(met);
    EXPECT_EQ(w.gm().enemyLv, static_cast<int>(zone->enemyLevel));
    EXPECT_TRUE(w.shown("battle_Page"));
    EXPECT_EQ(w.mov().rig->velocity().x, 0);
}

}  // namespace
