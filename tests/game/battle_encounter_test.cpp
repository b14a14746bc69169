// Encounters: the meter's check, map enemies, the start of a battle and the enemy's figure and
// stats.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/format.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/ui.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;
using game::characterclass;

namespace {

// The delay is bracketed: nothing may have happened at 0.45 s, and the outcome must be there at
// 0.55 s. While the player walks, a roll at or below the meter starts the battle, and a roll of
// 100 does so even at an empty meter. Once the player has stopped, only the full meter of 100
// counts and no roll is involved, so 99.9 is not enough.
TEST(Encounter, TheCheckRollsAfterHalfASecond) {
    struct Case {
        const char* what;
        bool moving;  // the player still walks when the roll comes
        float meter;
        // -1 marks the cases that script no roll, because a stopped player is judged by the meter
        // alone.
        double roll;
        bool battle;
        // A battle empties the meter, while a check that fails leaves it where it was: 40 stays 40
        // after the roll of 41.
        float meter_after;
    };
    const Case cases[] = {
        {"a roll of 100 whatever the meter", true, 0, 100, true, 0},
        {"an empty meter and a roll of 0", true, 0, 0, true, 0},
        {"a roll above the meter", true, 40, 41, false, 40},
        {"a roll equal to the meter", true, 40, 40, true, 0},
        {"stopped with the meter at 100", false, 100, -1, true, 0},
        {"stopped with the meter below 100", false, 99.9f, -1, false, 99.9f},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        auto& gm = w.gm();
        gm.arlet_zone = true;
        gm.arlet_count = true;
        gm.arlet_percent = c.meter;
        gm.meetEnemy();
        // Without a pending check the later expectations of no battle and of a cleared flag would
        // pass for nothing, so the case stops here.
        ASSERT_TRUE(gm.meetingenemy) << c.what;
        gm.arlet_zone = false;  // the meter holds still while we look at the roll
        w.engine().ui().set_scripted_axes({0, c.moving ? 1.0f : 0.0f});
        // The roll is a whole number from 0 to 100, both included.
        if (c.roll >= 0) w.engine().random().script_in(0, 101, {c.roll});
        // Together with the 0.1 s below this reaches 0.55 s, just past the half second and well
        // before a second check could finish.
        w.run(0.45f);
        EXPECT_FALSE(gm.battle_ing) << c.what << ": not before the half second";
        w.run(0.1f);
        EXPECT_EQ(gm.battle_ing, c.battle) << c.what;
        EXPECT_FLOAT_EQ(gm.arlet_percent, c.meter_after) << c.what;
        EXPECT_EQ(gm.meetingenemy, false) << c.what << ": the next frame may schedule a new check";
        // A scripted roll still waiting after a battle would mean that the battle began without
        // consulting it.
        if (c.roll >= 0 && c.battle) {
            EXPECT_FALSE(w.engine().random().scripted_left()) << c.what;
        }
        EXPECT_EQ(w.engine().random().range_misses(), "") << c.what;
    }
}

// The second outside the zone is the control: the same walking input must leave the meter at 0.
// Inside the zone the same second brings it to about 10, with a tolerance of 0.3 for the frame
// steps.
TEST(Encounter, TheMeterGrowsTenPerSecondOnlyWhileWalkingInAZone) {
    BattleWorld w;
    auto& gm = w.gm();
    w.engine().ui().set_scripted_axes({0, 1});  // up, away from the zone
    w.run(1);
    EXPECT_FLOAT_EQ(gm.arlet_percent, 0) << "outside any zone";
    gm.arlet_zone = true;
    // A check takes half a second, so one second of walking has room for about two rolls. 101 lies
    // above the meter's 10 and is not the 100 that wins at any meter, so the meter is not emptied
    // before it is measured.
    w.engine().random().script({101, 101, 101});  // no roll starts a battle before we look
    w.run(1);
    EXPECT_NEAR(gm.arlet_percent, 10, 0.3f);
    // The bar takes the meter as a fraction of its maximum, not as points.
    EXPECT_NEAR(gm.arlet_Zone->bar_size, gm.arlet_percent / gm.arlet_percent_max, 1e-6f);
    w.engine().ui().set_scripted_axes({0, 0});
    // Growth that went on would add about 3 points in the next 0.3 s, far beyond the tolerance of
    // 0.2, which only forgives a last frame of movement.
    const float held = gm.arlet_percent;
    w.run(0.3f);
    EXPECT_NEAR(gm.arlet_percent, held, 0.2f) << "standing still";
}

// Three kinds of state meet here: the revival counters, what an earlier battle left behind, and
// the map's controls. Only the strongest revival is equipped, so it alone is set to 1. The
// leftovers 5 and 9, the attack count and the absorbed damage, must return to 0, or the new battle
// would begin with another battle's bonuses.
TEST(Encounter, StartBattleArmsRevivalsShowsTheClassAndLocksTheMap) {
    BattleWorld w(characterclass::wolf);
    auto& gm = w.gm();
    w.pd().A_skill_9012_復生A = true;
    gm.skill_9011_rebirth = 7;  // its skill is not equipped: the counter keeps its value
    gm.battle_playeratk_count = 5;
    gm.skill43_吸收減傷值 = 9;
    gm.StartBattle(false);
    EXPECT_EQ(gm.skill_9012_rebirth, 1);
    EXPECT_EQ(gm.skill_9011_rebirth, 7);
    EXPECT_EQ(gm.skill_9010_rebirth, 0);
    EXPECT_EQ(gm.battle_playeratk_count, 0);
    EXPECT_EQ(gm.skill43_吸收減傷值, 0);
    EXPECT_TRUE(gm.battle_ing);
    EXPECT_FALSE(gm.提早結算button->interactable);
    // The map is locked in several places at once: the permission to move, the movement component,
    // the player's object and the joystick's range. Code that unlocks the map has to undo all of
    // them.
    EXPECT_FALSE(w.mov().canMov);
    EXPECT_FALSE(w.mov().enabled);
    EXPECT_FALSE(gm.player->active_self());
    EXPECT_EQ(gm.joystick_obj->handle_range, 0);
    // The other five class figures must be hidden, since the player may have fought as another
    // class before.
    for (const char* f : {"bpsoldier_", "bphero_", "bpknight_", "bpmace_", "bpgoblin"})
        EXPECT_FALSE(w.shown(f)) << f;
    EXPECT_TRUE(w.shown("bpwolf_"));
    // Showing the figure is not enough: the animator used for the battle must be the one on the
    // wolf's own figure.
    EXPECT_EQ(gm.battle_Player_rig.get(), w.object("bpwolf_")->get<Animator>());
    EXPECT_TRUE(w.shown("battle_Page"));
    // The first line is read by index below, so an empty log has to end the test here.
    ASSERT_FALSE(w.lines.empty());
    EXPECT_EQ(w.lines[0], "<color=#93FF93>Enemy encountered</color>.");
    // Both sides enter the battle with full HP.
    EXPECT_FLOAT_EQ(w.pd().playerCurHp, w.pd().playerMaxhp);
    EXPECT_FLOAT_EQ(w.ed().enemyCurHp, w.ed().enemyMaxhp);
}

// The value 9 stands for a saved class that no figure matches. The start must neither fail nor
// clear the animator, and all six figures stay hidden.
TEST(Encounter, AClassOutsideTheSixKeepsThePreviousAnimator) {
    BattleWorld w;
    auto& gm = w.gm();
    w.save().playerclass = static_cast<characterclass>(9);
    // Taken before the start, so that the comparison shows the pointer was left alone and not set
    // again to something else.
    Animator* before = gm.battle_Player_rig.get();
    gm.StartBattle(false);
    EXPECT_EQ(gm.battle_Player_rig.get(), before);
    for (const char* f : {"bpsoldier_", "bphero_", "bpknight_", "bpmace_", "bpwolf_", "bpgoblin"})
        EXPECT_FALSE(w.shown(f));
}

// The scripted values are handed out in sequence, so the order of the draws is part of the
// contract. An extra draw, or two swapped ones, would shift the values, for example giving the
// attack the 50 meant for HP.
TEST(Encounter, EnemyStatsDrawInOrderFromTheLevel) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.enemyLv = 1;
    // Table index, experience factor, HP, attack, speed: the values stand for the draws.
    w.engine().random().script({1, 300, 50, 6, 7});
    gm.set_enemy(false);
    EXPECT_EQ(gm.curenemy_rad, 1);
    EXPECT_EQ(w.ed().enemyMaxhp, 50);
    EXPECT_EQ(w.ed().enemyAttack, 6);
    EXPECT_EQ(w.ed().enemySpeed, 7);
    // The experience is the drawn factor times the level, here 300 x 1. The ranges of the next
    // test agree: 25 x 200 = 5000 and 25 x 349 = 8725.
    EXPECT_EQ(w.ed().exp, 300);
    EXPECT_EQ(w.ed().enemyCurHp, 50) << "generation ends by healing";
    EXPECT_EQ(w.text("e_hp"), "50/50");
}

// The HP bounds are 90 % and 110 % of a base, with the upper end excluded. At level 1 a base of 50
// gives 45 up to but not including 55, and at level 25 a base of 530 gives 477 up to but not
// including 583.
TEST(Encounter, EnemyStatsStayInTheirRanges) {
    struct Case {
        int level;
        int hp_lo, hp_hi;
        float atk_lo, atk_hi, spd_lo, spd_hi;
        int exp_lo, exp_hi;
    };
    const Case cases[] = {{1, 45, 54, 5, 5, 5, 5, 200, 349}, {25, 477, 582, 28, 34, 37, 45, 5000, 8725}};
    BattleWorld w;
    auto& gm = w.gm();
    for (const Case& c : cases) {
        gm.enemyLv = c.level;
        // The set is ordered, so its first and last elements are the smallest and largest HP seen.
        std::set<int> hp;
        // Level 25 has 106 possible HP values, so with 3000 draws it is practically impossible to
        // miss either end.
        for (int i = 0; i < 3000; ++i) {
            gm.set_enemy(false);
            const auto& e = w.ed();
            hp.insert(static_cast<int>(e.enemyMaxhp));
            // ASSERT ends the test at the first value out of range instead of reporting up to 3000
            // failures.
            ASSERT_TRUE(e.enemyAttack >= c.atk_lo && e.enemyAttack <= c.atk_hi)
                << c.level << " " << e.enemyAttack;
            ASSERT_TRUE(e.enemySpeed >= c.spd_lo && e.enemySpeed <= c.spd_hi)
                << c.level << " " << e.enemySpeed;
            ASSERT_TRUE(e.exp >= c.exp_lo && e.exp <= c.exp_hi) << c.level << " " << e.exp;
        }
        EXPECT_EQ(*hp.begin(), c.hp_lo) << c.level;
        EXPECT_EQ(*hp.rbegin(), c.hp_hi) << c.level << ": the upper end is never drawn";
    }
}

// A level below 1 gives a negative HP maximum by the generation's formula, and std::clamp with
// reversed bounds is undefined: the enemy keeps at least 1 HP and a hit leaves it within 0..max.
// At the other end a saturated maximum reads as the int it stands for.
TEST(Encounter, EnemyHpStaysWithinZeroAndItsMaximum) {
    // A null text skips the label check: level 0 yields a drawn maximum, so its label is not
    // fixed. At level -50 the maximum is 1, and the hit of 5 leaves 0 and not -4.
    struct Case {
        int level;
        const char* shown_after_hit;
    };
    const Case cases[] = {{-50, "0/1"}, {0, nullptr}, {INT_MAX, "2147483647/2147483647"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BattleWorld w;
        auto& gm = w.gm();
        gm.enemyLv = c.level;
        gm.set_enemy(false);
        const auto& e = w.ed();
        EXPECT_GE(e.enemyMaxhp, 1);
        EXPECT_EQ(e.enemyCurHp, e.enemyMaxhp);
        // The highest level takes a hit of 0, so that current and maximum HP stay equal and the
        // label can be compared whole.
        gm.enemy_GetHurt(c.level == INT_MAX ? 0 : 5, false);
        // Whatever the hit has scheduled is stopped, so the HP and the label are read as the hit
        // itself left them.
        gm.stop_all_sequences();
        EXPECT_GE(e.enemyCurHp, 0);
        EXPECT_LE(e.enemyCurHp, e.enemyMaxhp);
        if (c.shown_after_hit) {
            EXPECT_EQ(w.text("e_hp"), c.shown_after_hit);
        }
    }
}

// Without bonuses level 1 gives at most 54 HP and an attack and speed of 5, so the lower bounds
// below can only be met when the extras are added.
TEST(Encounter, BonusesApplyOnlyWithExtraplus) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.set_the_e(1, 1000, 100, 50, 20, 7);
    gm.set_enemy(true);
    EXPECT_GE(w.ed().enemyMaxhp, 945);  // (1000 + 50) x 0.9
    EXPECT_GE(w.ed().enemyAttack, 94);
    EXPECT_GE(w.ed().enemySpeed, 23);
    // The bonuses are still set at this point. Generating without them must also clear them, or a
    // later enemy could inherit them.
    gm.set_enemy(false);
    EXPECT_LE(w.ed().enemyMaxhp, 54);
    EXPECT_EQ(gm.enemy_ExtraHP, 0);
    EXPECT_EQ(gm.enemy_ExtraExp, 0);
}

// The level selects the boss or the table of common enemies, and 33 has neither. Such a level
// shows no figure, keeps the index and still generates stats.
TEST(Encounter, BossOrTableFigureByLevel) {
    struct Case {
        int level;
        bool boss;
        const char* shown;  // nullptr: no figure
    };
    const Case cases[] = {{40, true, "boss_LV40"},   {40, false, "enemies_LV40[0]"},
                          {150, true, "boss_LV150"}, {150, false, "enemies_LV150[0]"},
                          {200, true, "boss_LV200"}, {200, false, "enemies_LV200[0]"},
                          {33, false, nullptr},      {33, true, nullptr}};
    for (const Case& c : cases) {
        BattleWorld w;
        auto& gm = w.gm();
        gm.curenemy_rad = 5;
        gm.enemyLv = c.level;
        gm.bossfight = c.boss;
        // The scripted 0 is the table index, which is why the expected names end in [0].
        if (!c.boss && c.shown) w.engine().random().script({0});
        gm.set_enemy(false);
        // Figures are counted over the whole scene, so a second one left visible by mistake is
        // noticed too. Requiring an Animator leaves out objects that share the prefix without
        // being a figure.
        int shown = 0;
        for (GameObject* o : w.engine().objects())
            if ((o->name().starts_with("boss_LV") || o->name().starts_with("enemies_LV")) &&
                o->get<Animator>() && o->active_self())
                ++shown;
        EXPECT_EQ(shown, c.shown ? 1 : 0) << c.level << " boss " << c.boss;
        if (c.shown) {
            EXPECT_TRUE(w.object(c.shown)->active_self()) << c.level << " boss " << c.boss;
        } else {
            EXPECT_EQ(gm.curenemy_rad, 5) << c.level << ": unchanged without a table";
        }
        EXPECT_GT(w.ed().enemyMaxhp, 0) << "stats are generated all the same";
    }
}

// The bar slides left by the missing share of 456: at 30 of 120 HP three quarters are missing, and
// 456 x 0.75 = 342.
TEST(Encounter, HpDisplayShowsCurrentOverMaximumAndSlidesTheBar) {
    BattleWorld w;
    auto& gm = w.gm();
    w.pd().playerMaxhp = 120;
    // Only the maximum was set. The reset fills the current HP up to it, and the bar returns to x
    // = 0.
    gm.Hp_reset();
    EXPECT_EQ(w.text("p_hp"), "120/120");
    EXPECT_EQ(gm.player_Hp_bar->local_position().x, 0);
    w.pd().playerCurHp = 30;
    gm.playerHP_change();
    EXPECT_EQ(w.text("p_hp"), "30/120");
    EXPECT_FLOAT_EQ(gm.player_Hp_bar->local_position().x, -342);
    w.pd().playerCurHp = 0;
    gm.playerHP_change();
    EXPECT_FLOAT_EQ(gm.player_Hp_bar->local_position().x, -456);
}

// The stranger goes first, while no battle is running, so that only its identity can be the reason
// for being ignored.
TEST(MapEnemy, TouchStartsItsBattleOnceAndOnlyForThePlayer) {
    BattleWorld w;
    auto& gm = w.gm();
    auto* enemy = w.engine().find<game::enemy_onmap>();
    GameObject& stranger = w.engine().create("stranger");
    enemy->on_trigger_enter(stranger);
    EXPECT_FALSE(gm.battle_ing) << "only the player counts";
    enemy->extraplus = true;
    enemy->e_hp = 5000;
    enemy->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(gm.battle_ing);
    EXPECT_TRUE(enemy->istouched);
    EXPECT_EQ(gm.enemyLv, enemy->enemyLevel);
    EXPECT_EQ(gm.currentBoss.get(), enemy);
    // 90 % of the bonus of 5000 is already 4500 before the enemy's own HP is added, so this bound
    // proves that the map enemy's bonus was used.
    EXPECT_GE(w.ed().enemyMaxhp, 4500);
    // Counted after both touches: the stranger's must not have been logged.
    EXPECT_EQ(w.engine().log().count("touchedddd"), 1);
}

TEST(MapEnemy, DoesNothingWhileABattleRuns) {
    // Two enemies touched in one physics step must not start two battles.
    BattleWorld w;
    auto& gm = w.gm();
    gm.StartBattle(false);
    const float hp = w.ed().enemyMaxhp;
    auto* enemy = w.engine().find<game::enemy_onmap>();
    enemy->on_trigger_enter(w.mov().object());
    // If the flag were set here, the enemy would count as touched although no battle was started
    // for it.
    EXPECT_FALSE(enemy->istouched);
    EXPECT_FALSE(gm.currentBoss);
    EXPECT_EQ(w.ed().enemyMaxhp, hp);
}

}  // namespace

namespace {

// Operations are looked up by text, so renaming one compiles without complaint and only fails when
// a control asks for it. The exact spelling is the contract, including decreasce_Explore and the
// pair endgameresult and EndGameResult, which differ only in case.
TEST(BattleOperations, ControlsAndScriptsReachEveryOperation) {
    BattleWorld w;
    const Registry& r = w.engine().operations();
    for (const char* op : {"StartBattle",
                           "meetEnemy",
                           "changeEnemylvl",
                           "resetSpeed",
                           "playerTurn",
                           "playerclickButton",
                           "setTimeScale",
                           "setDefaultTimeScale",
                           "playerAttack",
                           "enemyTurn",
                           "playerHP_change",
                           "Hp_reset",
                           "reset_battle_word_Data",
                           "add_battleData",
                           "Enemy_dead",
                           "Player_dead",
                           "closeallenemy",
                           "closeboss",
                           "End_battle",
                           "decreasce_Explore",
                           "endgameresult",
                           "EndGameResult",
                           "half_EndGameResult",
                           "Watch_AD_doubleReward",
                           "AfterWatch_AD_getReward",
                           "Get_result_backHome",
                           "calltransition_anim",
                           "getreward",
                           "checkSkill"})
        EXPECT_NE(r.find("game_manager", op), nullptr) << op;
    for (const char* op : {"reset_anim", "movecooldown"})
        EXPECT_NE(r.find("player_movement", op), nullptr) << op;
    // Through the registry as a control would: the argument reaches the rule.
    r.invoke(*r.find("game_manager", "changeEnemylvl"), w.gm(), 25);
    EXPECT_EQ(w.gm().enemyLv, 25);
    // The empty braces stand for an operation called without an argument.
    r.invoke(*r.find("game_manager", "calltransition_anim"), w.gm(), {});
    EXPECT_EQ(w.gm().transition_anim->current(), "transition_active");
}

}  // namespace
