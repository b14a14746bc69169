// The map screen's parts that show at once keep apart: a signpost's hint panel clears the
// stick's handle pushed to the rim and the buttons along the bottom; the hero stands in view over
// the map's figures.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "game/battle/enemy_onmap.hpp"
#include "game/game.hpp"
#include "game/map/hint_placement.hpp"
#include "game/map/map_overview.hpp"
#include "game/map/player_movement.hpp"
#include "game/map/way_pointer.hpp"
#include "game/scenes/scenes.hpp"
#include "support/game_fixture.hpp"
#include "support/probe.hpp"
#include "support/run_binary.hpp"

namespace dawn::game {
namespace {

bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MapScreenLayout, SignpostHintsClearTheStickAtItsRimAndTheButtons) {
    test::TempDir dir;
    const auto engine = test::installed_game(dir);
    Engine& e = *engine;
    e.load_scene_now(kBattleScene);
    e.frame(test::kFrame);

    GameObject* stick_object = e.find_object("joystick");
    ASSERT_TRUE(stick_object);
    const Joystick& stick = *stick_object->get<Joystick>();
    // The handle is drawn half the base's size; its centre travels up to the base's rim.
    const Rect base = stick.rect();
    const float reach = base.w / 2 * stick.handle_range + base.w / 4;
    const Vec2 c = base.centre();
    std::vector<std::pair<std::string, Rect>> kept{
        {"the stick's handle", {c.x - reach, c.y - reach, 2 * reach, 2 * reach}}};
    for (const char* name : {"提早結算button", "stats_button", "tips_button"}) {
        GameObject* o = e.find_object(name);
        ASSERT_TRUE(o) << name;
        kept.emplace_back(name, o->get<Button>()->rect());
    }

    int hints = 0;
    for (const Image* panel : e.find_all<Image>()) {
        const std::string& name = panel->object().name();
        if (name.size() < 5 || name.compare(name.size() - 5, 5, "_tips") != 0) continue;
        ++hints;
        for (const auto& [what, r] : kept)
            EXPECT_FALSE(overlap(panel->rect(), r)) << name << " covers " << what;
    }
    EXPECT_GE(hints, 10) << "every signpost of the world map has its hint";
}

}  // namespace
}  // namespace dawn::game

namespace dawn::game {
namespace {

struct MapScreen : testing::Test {
    test::TempDir dir;
    std::unique_ptr<Engine> e;
    void SetUp() override {
        Services s;
        s.data_dir = dir.path;
        s.assets_dir = DAWNRPG_ASSETS_DIR;
        e = std::make_unique<Engine>(std::move(s));
        e->log().set_stderr(false);
        install(*e);
        e->load_scene_now(kBattleScene);
        e->frame(test::kFrame);
    }
    // Where a world object stands on the screen.
    Vec2 on_screen(const GameObject& o) {
        const Camera& c = *e->find<Camera>();
        const Vec2 eye = c.object().position(), p = o.position();
        return {960 + (p.x - eye.x) * c.pixels_per_unit, 540 - (p.y - eye.y) * c.pixels_per_unit};
    }
};

TEST_F(MapScreen, TheSkillIconsClearThePlayerAndTheBannerHidesUnderADialog) {
    const Vec2 player = on_screen(*e->find_object("map_player"));
    const Rect around{player.x - 120, player.y - 120, 240, 240};
    for (int i = 0; i < 6; ++i) {
        GameObject* icon = e->find_object("skill_icon[" + std::to_string(i) + "]");
        ASSERT_TRUE(icon);
        EXPECT_FALSE(overlap(icon->get<Button>()->rect(), around)) << "icon " << i << " covers the player";
    }
    GameObject& banner = *e->find_object("meet_enemy_GO");
    GameObject& body = *e->find_object("meet_enemy_GO_body");
    e->find_object("region_card")->set_active(false);  // the arrival's card has gone
    banner.set_active(true);                           // inside a zone
    e->frame(test::kFrame);
    EXPECT_TRUE(body.active_in_hierarchy());
    e->find_object("stats_panel")->set_active(true);
    e->frame(test::kFrame);
    EXPECT_FALSE(body.active_in_hierarchy()) << "the banner does not show through the stats";
    e->find_object("stats_panel")->set_active(false);
    e->frame(test::kFrame);
    EXPECT_TRUE(body.active_in_hierarchy());
}

TEST_F(MapScreen, TheZoneBannerShowsAFewSecondsOnEntryAfterTheRegionsCard) {
    GameObject& banner = *e->find_object("meet_enemy_GO");
    GameObject& body = *e->find_object("meet_enemy_GO_body");
    GameObject& card = *e->find_object("region_card");
    card.set_active(true);    // a region's name just came up
    banner.set_active(true);  // and a zone was entered
    e->frame(test::kFrame);
    EXPECT_FALSE(body.active_in_hierarchy()) << "the card holds the banner back";
    card.set_active(false);
    e->frame(test::kFrame);
    EXPECT_TRUE(body.active_in_hierarchy()) << "then the banner shows";
    // Frames until the banner goes, while the zone is still around the player.
    int frames = 0;
    while (body.active_in_hierarchy() && frames < 60 * 20) {
        e->frame(test::kFrame);
        ++frames;
    }
    EXPECT_GT(static_cast<float>(frames) * test::kFrame, 2.0f) << "up for a few seconds";
    EXPECT_LT(static_cast<float>(frames) * test::kFrame, 6.0f) << "and not for the whole stay in the zone";
    EXPECT_TRUE(banner.active_self()) << "the zone's banner object stays shown, as the rules set it";
    banner.set_active(false);  // left the zone, and entered the next
    banner.set_active(true);
    e->frame(test::kFrame);
    EXPECT_TRUE(body.active_in_hierarchy()) << "a new entry shows it again";
}

TEST_F(MapScreen, AHintMovesUpWhileItsSpotWouldCoverAMapEnemy) {
    auto& place = *e->find<hint_placement>();
    GameObject& tip = *place.tips.front().get();
    tip.set_active(true);
    e->frame(test::kFrame);
    EXPECT_EQ(tip.position().y, place.low.y) << "the bottom spot, with nothing under it";
    // An enemy brought to stand under the bottom spot.
    GameObject& foe = *place.figures.front().get();
    const Camera& c = *e->find<Camera>();
    const Vec2 eye = c.object().position();
    foe.set_position(
        {eye.x + (place.low.x - 960) / c.pixels_per_unit, eye.y - (place.low.y - 540) / c.pixels_per_unit});
    e->frame(test::kFrame);
    EXPECT_EQ(tip.position().y, place.high.y) << "moved up off the enemy";
    const Vec2 player = on_screen(*e->find_object("map_player"));
    const Rect high{place.high.x - place.size.x / 2, place.high.y - place.size.y / 2, place.size.x,
                    place.size.y};
    EXPECT_FALSE(overlap(high, {player.x - 60, player.y - 60, 120, 120})) << "and clear of the player";
}

// The overview's "you are here" stands over its dot, and under it where it would cover a
// region's name, as it does where a run starts, just under the first region's name.
TEST_F(MapScreen, TheOverviewsYouAreHereCoversNoRegionName) {
    map_overview& view = *e->find<map_overview>();
    GameObject& player = e->find<player_movement>()->object();
    const MapRegion& first = view.map->regions.front();
    // 60 pixels under the region's top edge on the overview: under its name, which stands 30 down.
    const Vec2 under_name =
        first.area.centre + Vec2{0, first.area.size.y / 2 - 60 / view.frame.pixels_per_unit};
    const struct {
        const char* where;
        Vec2 at;
        bool over;
    } cases[] = {{"the run's start", player.position(), false},
                 {"the first region's middle", first.area.centre, true},
                 {"under the first region's name", under_name, false}};
    for (const auto& c : cases) {
        place_player(player, c.at);
        view.open();
        e->frame(test::kFrame);
        const Label& word = *view.here_word.get();
        EXPECT_EQ(word.object().local_position().y < 0, c.over) << c.where;
        for (const Label* l : e->find_all<Label>()) {
            if (l->object().name().rfind("overview_region_name[", 0) != 0) continue;
            EXPECT_FALSE(word.rect().overlaps(l->rect())) << c.where << ": " << l->object().name();
        }
        view.close();
    }
}

// A fight lost in contact leaves the hero standing on its enemy: the hero draws over every
// enemy and boss of the map, never under them.
TEST(MapScreenLayout, TheHeroDrawsOverEveryFigureOfTheMap) {
    test::TempDir dir;
    const auto engine = test::installed_game(dir);
    Engine& e = *engine;
    e.load_scene_now(kBattleScene);
    e.frame(test::kFrame);

    GameObject* hero = e.find_object("player");
    ASSERT_TRUE(hero);
    std::vector<const SpriteRenderer*> bodies;
    for (GameObject* character : hero->children())
        if (const SpriteRenderer* body = character->get<SpriteRenderer>()) bodies.push_back(body);
    ASSERT_FALSE(bodies.empty());
    int figures = 0;
    for (const enemy_onmap* enemy : e.find_all<enemy_onmap>()) {
        const SpriteRenderer* figure = enemy->object().get<SpriteRenderer>();
        if (!figure) continue;
        ++figures;
        for (const SpriteRenderer* body : bodies)
            EXPECT_GT(body->order, figure->order)
                << body->object().name() << " under " << enemy->object().name();
    }
    EXPECT_GE(figures, 5) << "the map's enemies and bosses stand as figures";
}

}  // namespace
}  // namespace dawn::game

namespace dawn::game {
namespace {

bool meets(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Wherever the next boss lies off the screen, the pointer at the edge that shows the way sits
// clear of the stick, the buttons, the skills' icons, the meters, the hints and the cards.
TEST_F(MapScreen, TheWayPointerStepsOffTheControlsHintsAndCards) {
    ASSERT_TRUE(e->find<way_pointer>() && e->find_object("map_player"));
    auto& pointer = *e->find<way_pointer>();
    GameObject& player = *e->find_object("map_player");
    GameObject& camera = *e->find_object("map_camera");
    const way_pointer::Target* target = pointer.target();
    ASSERT_TRUE(target && pointer.pointer.get()) << "the first region's boss";
    const Vec2 at = target->object->position();
    GameObject& box = *pointer.pointer.get();
    const Vec2 size = pointer.pointer_size();
    ASSERT_GT(size.x, 0);
    int shown = 0;
    for (int k = 0; k < 16; ++k) {
        const float a = static_cast<float>(k) * 6.2831853f / 16;
        // Far enough that the boss is off the screen, near enough to stay in its region.
        player.set_position(at - Vec2{std::cos(a), std::sin(a)} * 17);
        camera.set_position(player.position());  // at once, not eased in
        e->frame(test::kFrame);
        e->frame(test::kFrame);
        if (!box.active_in_hierarchy() || !pointer.target()) continue;
        ++shown;
        const Rect r{box.position().x - size.x / 2, box.position().y - size.y / 2, size.x, size.y};
        for (const auto& k_clear : pointer.keep_clear) {
            const GameObject* o = k_clear.get();
            if (!o || !o->active_in_hierarchy()) continue;
            Rect other;
            if (const auto* i = o->get<Image>())
                other = i->rect();
            else if (const auto* b = o->get<Button>())
                other = b->rect();
            else if (const auto* j = o->get<Joystick>())
                other = j->rect();
            EXPECT_FALSE(meets(r, other)) << "direction " << k << ": the pointer covers " << o->name();
        }
    }
    EXPECT_GE(shown, 8) << "the pointer showed the way from most sides";
    EXPECT_GE(pointer.keep_clear.size(), 15u) << "the controls, icons, hints and cards are all kept clear";
}

}  // namespace
}  // namespace dawn::game
