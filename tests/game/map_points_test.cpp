// The world map's triggers in the real battle scene, through the physics: teleport pairs,
// the exit, bosses' portals, and objects that are not the player.
#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/physics.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "game/map/roadobject.hpp"
#include "game/map/tppoint.hpp"
#include "game/map/world_map_warp.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using dawn::test::BattleWorld;

namespace {

// Builds a whole battle scene on the world map for each instance, so tests share no flags,
// positions or beaten bosses.
struct MapWalk {
    BattleWorld w{game::characterclass::soldier, {}, 1, 1, game::BattleMap::world};
    GameObject& player() { return w.mov().object(); }
    GameObject& at(const std::string& name) {
        GameObject* o = w.object(name);
        EXPECT_TRUE(o) << name;
        return *o;
    }
    // Sets the body down on the object, then lets a few physics steps report the contacts.
    void stand_on(GameObject& who, Vec2 where) {
        // Moves the body rather than the object, and contacts come only from the physics steps
        // that follow; without the run no trigger would have fired yet.
        who.get<RigidBody2D>()->move_to(where);
        w.run(0.1f);
    }
};

TEST(MapPoints, ATeleportPairSendsOnceAndReArmsOnArrival) {
    MapWalk m;
    GameObject &a = m.at("teleport_grassland_A"), &b = m.at("teleport_grassland_B");
    auto& mov = m.w.mov();
    ASSERT_TRUE(mov.can_transmit) << "armed when the scene loads";

    // One frame instead of stand_on, because the pause after the jump is over within the later 0.6
    // seconds and has to be seen right away.
    m.player().get<RigidBody2D>()->move_to(a.position());
    m.w.frame();
    EXPECT_EQ(m.player().position(), b.position()) << "sent onto the paired point";
    EXPECT_FALSE(mov.canMov) << "a short pause after the jump";
    EXPECT_EQ(m.w.gm().transition_anim->current(), "transition_active");
    // The player now touches B, itself a teleport. The jump must have disarmed can_transmit, or
    // this contact would send the player back to A; instead it only arms the flag again.
    m.w.run(0.1f);
    EXPECT_EQ(m.player().position(), b.position()) << "the arrival does not send the player back";
    EXPECT_TRUE(mov.can_transmit) << "the arrival re-arms";
    m.w.run(0.5f);
    EXPECT_TRUE(mov.canMov);

    // Four units aside ends the contact with B, so that stepping back counts as a new entry. The
    // flag is armed by then, hence the jump to A.
    m.stand_on(m.player(), b.position() + Vec2{-4, 0});
    EXPECT_TRUE(mov.can_transmit) << "leaving a point changes nothing";
    m.stand_on(m.player(), b.position());
    EXPECT_EQ(m.player().position(), a.position()) << "walking in again sends the player back";
}

TEST(MapPoints, ADisarmedTeleportOnlyArms) {
    MapWalk m;
    GameObject& a = m.at("teleport_grassland_A");
    // The state a player is in on arriving from the paired point, set by hand here.
    m.w.mov().can_transmit = false;
    m.stand_on(m.player(), a.position());
    EXPECT_EQ(m.player().position(), a.position());
    EXPECT_TRUE(m.w.mov().can_transmit);
}

TEST(MapPoints, TheExitEndsTheRunWhateverCanTransmitHolds) {
    // A new scene for each value, since reaching the exit starts the run's result and would spoil
    // the second round.
    for (bool armed : {true, false}) {
        SCOPED_TRACE(armed);
        MapWalk m;
        m.w.mov().can_transmit = armed;
        GameObject& exit = m.at("gameclear");
        m.stand_on(m.player(), exit.position());
        EXPECT_TRUE(m.w.gm().run_result_started);
        EXPECT_TRUE(m.w.gm().End_game_panel->active_self());
        EXPECT_EQ(m.w.mov().can_transmit, armed) << "the exit leaves the flag alone";
        EXPECT_EQ(m.player().position(), exit.position());
    }
}

TEST(MapPoints, TriggersIgnoreObjectsNotTaggedPlayer) {
    MapWalk m;
    // Even one that carries the movement: the tag decides.
    GameObject& stranger = m.w.engine().create("stranger");
    // Far from the four triggers tried below, so nothing is touched before the loop sets the
    // stranger down.
    stranger.set_position({100, 100});
    stranger.add<RigidBody2D>();
    stranger.add<Collider2D>().radius = 0.45f;
    stranger.get<Collider2D>()->shape = Collider2D::Shape::circle;
    auto& its_movement = stranger.add<game::player_movement>();
    // Armed on purpose: a teleport that looked only at the movement and not at the tag would send
    // the stranger away, and the position check would show it.
    its_movement.can_transmit = true;
    m.w.frame();

    GameObject& zone = m.at("zone_lv1_A");
    GameObject& hint = m.at("hint_zone");
    GameObject& pad = m.at("teleport_grassland_A");
    for (GameObject* trigger : {&zone, &hint, &pad, &m.at("gameclear")}) {
        SCOPED_TRACE(trigger->name());
        m.stand_on(stranger, trigger->position());
        EXPECT_EQ(stranger.position(), trigger->position()) << "not sent anywhere";
        // Back out after each trigger, so that the contact ends before the next one is tried.
        m.stand_on(stranger, {100, 100});
    }
    EXPECT_FALSE(m.w.gm().arlet_zone);
    EXPECT_FALSE(hint.get<game::roadobject>()->tips->active_self());
    EXPECT_TRUE(its_movement.can_transmit);
    EXPECT_FALSE(m.w.gm().run_result_started);

    // The player, for contrast, sets the zone off.
    m.stand_on(m.player(), zone.position());
    // Shows that the zone does work in this scene, so the untouched flags above come from the tag
    // and not from a dead trigger.
    EXPECT_TRUE(m.w.gm().arlet_zone);
    EXPECT_EQ(m.w.gm().enemyLv, 1);
}

TEST(MapPoints, ABeatenBossRevealsItsPortalToTheNextRegion) {
    MapWalk m;
    GameObject& boss = m.at("boss_lv25");
    GameObject& portal = m.at("portal_lv25");
    GameObject& back = m.at("return_meadow");
    EXPECT_FALSE(portal.active_self());
    m.stand_on(m.player(), boss.position());
    auto& gm = m.w.gm();
    ASSERT_TRUE(gm.battle_ing);
    EXPECT_TRUE(gm.bossfight);
    EXPECT_EQ(gm.enemyLv, 25);
    // The fight remembers which portal belongs to the boss touched, so that the win can reveal it.
    EXPECT_EQ(gm.portal.get(), &portal);

    // Skips the fight: the health is emptied and the defeat called directly. The portal does not
    // have to appear at once, so the test waits for it, up to 5 seconds.
    m.w.ed().enemyCurHp = 0;
    gm.Enemy_dead();
    ASSERT_TRUE(m.w.run_until([&] { return portal.active_self(); }, 5));
    EXPECT_FALSE(m.w.object("boss_lv25")) << "a beaten boss leaves the map";
    // The flag is still armed from the scene's load, so the first contact with the portal sends
    // the player on.
    m.stand_on(m.player(), portal.position());
    EXPECT_EQ(m.player().position(), back.position()) << "the portal leads into the meadow";
}

}  // namespace

namespace {

TEST(MapWarp, PutsThePlayerOnANamedObjectOnlyForDevelopers) {
    MapWalk m;
    Vec2 start = m.player().position();
    auto& warp = *m.w.engine().find<game::world_map_warp>();
    warp.warp("return_meadow");
    EXPECT_EQ(m.player().position(), start);
    EXPECT_EQ(m.w.engine().log().count("world_map.warp is a developer tool: start with --developer"), 1);

    // Set on the running engine, so the tool must look at the flag on each call and not once at
    // the start.
    m.w.engine().services().developer = true;
    warp.warp("no_such_place");
    EXPECT_EQ(m.player().position(), start);
    EXPECT_EQ(m.w.engine().log().count("world_map.warp: the map has no object named \"no_such_place\""), 1);
    GameObject& pad = m.at("return_meadow");
    warp.warp("return_meadow");
    m.w.run(0.1f);
    // An armed player would be sent on from this point. Staying here, with the flag true
    // afterwards, means the warp disarms before it sets the player down and the contact then arms
    // again.
    EXPECT_EQ(m.player().position(), pad.position()) << "landing on a point arms it and stays";
    EXPECT_TRUE(m.w.mov().can_transmit);
}

}  // namespace
