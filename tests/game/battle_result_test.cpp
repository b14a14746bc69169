// The end of battles and of the run: victory, defeat, explorations, the result's points,
// count-up and save, and the ways a run could pay twice.
#include <gtest/gtest.h>

#include <climits>

#include "engine/random.hpp"
#include "game/map/meetEmemyZone.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// The texts each label takes on, in order, while the world runs for `seconds`.
std::vector<std::vector<std::string>> texts_over(BattleWorld& w, std::vector<std::string> labels,
                                                 float seconds) {
    // Each list starts with the label's text before the first frame, so entry 0 is what stood
    // there when the call was made, an empty string for a label not yet written.
    std::vector<std::vector<std::string>> seen;
    for (const auto& l : labels) seen.push_back({w.text(l)});
    // Time is counted in steps of 1/60 s, one call of frame() each, so 3 s make about 180 frames.
    for (float t = 0; t < seconds; t += 1.0f / 60) {
        w.frame();
        // A text is compared with the last one recorded only. A label rewritten with the same text
        // adds nothing, while a return to an earlier text is recorded again.
        for (size_t i = 0; i < labels.size(); ++i)
            if (w.text(labels[i]) != seen[i].back()) seen[i].push_back(w.text(labels[i]));
    }
    return seen;
}
std::vector<std::string> texts_over(BattleWorld& w, const std::string& label, float seconds) {
    return texts_over(w, std::vector<std::string>{label}, seconds)[0];
}

// Writes the figures a result is worked out from straight into the world, so a test needs no
// battles to reach them. It has to come before the result starts, since the points are worked out
// and saved at once.
void set_run(BattleWorld& w, int level, int wins, int bosses, int left, int extra, float gold_rate) {
    w.pd().curlevel = level;
    w.gm().wintime = wins;
    w.gm().bosstime = bosses;
    w.gm().Battle_CountDown = left;
    w.gm().extra_point_plus = extra;
    w.pd().Gold_rate = gold_rate;
}

// The expected figures fit this sum: 120 + 35 + 20 = 175, raised by the extra 10 percent to 192,
// plus 600 for the clear is 792, and times 1.2 is 950.4, cut to 950. The 158 in the last text is
// then 950 - 792, the part the gold rate brought.
TEST(RunResult, TheWorkedExampleIsSavedBeforeItCountsUp) {
    BattleWorld w;
    set_run(w, 12, 7, 1, 3, 10, 20);
    const int before = w.save().giftpoint;
    w.gm().EndGameResult();
    EXPECT_EQ(w.save().giftpoint, before + 950);
    // The closing comma belongs to the search: without it a longer number that merely begins with
    // the same digits would match too.
    EXPECT_NE(read_file(w.world.save_path()).find("\"giftpoint\":" + std::to_string(before + 950) + ","),
              std::string::npos);
    EXPECT_EQ(w.text("End_SkillPoint"), "") << "nothing of it is shown yet";
    EXPECT_EQ(w.gm().totalgold, 950);
    EXPECT_EQ(w.text("End_text_M"), "12→\n7→\n1→\n");
    EXPECT_TRUE(w.shown("endgame_panel"));
    const double shown_at = w.engine().time().game_time;
    // The two labels are watched in one run because they change during the same three seconds; a
    // second call would start after the changes were over.
    auto seen = texts_over(w, std::vector<std::string>{"End_text_R", "End_SkillPoint"}, 3);
    EXPECT_EQ(seen[0], (std::vector<std::string>{"-\n-\n-\n120%", "120\n-\n-\n120%", "120\n35\n-\n120%",
                                                 "120\n35\n20\n120%", "120\n35\n20\n120%\n600(Clear)"}));
    // The count goes up by a tenth of 950 each tick, so tick 3 reads 285+665. Only nine ticks are
    // built here, because the tenth shows the closing text instead of 950+0.
    std::vector<std::string> expected{"", "0+950"};
    for (int tick = 1; tick <= 9; ++tick)
        expected.push_back(std::to_string(95 * tick) + "+" + std::to_string(950 - 95 * tick));
    expected.push_back("950(+<color=#79FF79>158</color>)");
    EXPECT_EQ(seen[1], expected);
    EXPECT_FALSE(w.shown("End_ok_button"));
    EXPECT_TRUE(w.run_until([&] { return w.shown("End_ok_button"); }, 1));
    EXPECT_NEAR(w.engine().time().game_time - shown_at, 3.5, 0.1) << "about 3.5 s after the panel";
}

TEST(RunResult, PointsAndTheClearLine) {
    struct Case {
        const char* what;
        int level, wins, bosses, left;
        bool halfend;
        int gold;
        const char* last_r;
        const char* last_points;
    };
    // The points column shows level 1 counting 0, level 2 counting 20 and level 3 counting 30,
    // with 5 for each win. The last case goes through EndGameResult, so it is the 0 explorations
    // left, not an early settlement, that keeps the clear line away.
    const Case cases[] = {
        {"settled early with explorations left: no clear bonus, no clear line", 2, 1, 0, 3, true, 25,
         "20\n5\n0\n100%", "25"},
        {"a result of 0 leaves the count unchanged", 1, 0, 0, 3, true, 0, "0\n0\n0\n100%", "0+0"},
        {"below 10 everything comes on the tenth tick", 1, 1, 0, 3, true, 5, "0\n5\n0\n100%", "5"},
        {"no explorations left: no clear line", 3, 2, 0, 0, false, 40, "30\n10\n0\n100%", "40"},
    };
    // Every case needs a world of its own, since a run pays only once.
    for (const Case& c : cases) {
        BattleWorld w;
        set_run(w, c.level, c.wins, c.bosses, c.left, 0, 0);
        const int before = w.save().giftpoint;
        if (c.halfend)
            w.gm().half_EndGameResult();
        else
            w.gm().EndGameResult();
        auto points = texts_over(w, "End_SkillPoint", 4);
        EXPECT_EQ(w.text("End_text_R"), c.last_r) << c.what;
        EXPECT_EQ(points.back(), c.last_points) << c.what;
        EXPECT_EQ(w.save().giftpoint, before + c.gold) << c.what;
        EXPECT_TRUE(w.shown("End_ok_button")) << c.what;
    }
}

TEST(RunResult, BelowTenTheFirstNineTicksAddNothing) {
    BattleWorld w;
    set_run(w, 1, 1, 0, 3, 0, 0);
    w.gm().half_EndGameResult();
    auto seen = texts_over(w, "End_SkillPoint", 4);
    // A tenth of 5 in whole numbers is 0, so nine ticks write 0+5 again. texts_over drops repeats,
    // which leaves three entries for the whole count.
    EXPECT_EQ(seen, (std::vector<std::string>{"", "0+5", "5"}));
}

// After the first payment every other way to a result or a battle is tried while the count-up is
// still running. The balance is read only after 4 more seconds, so a payment that came late would
// show as well.
TEST(RunResult, ARunPaysOnce) {
    BattleWorld w;
    set_run(w, 12, 7, 1, 3, 10, 20);
    const int before = w.save().giftpoint;
    w.gm().EndGameResult();
    w.run(0.5f);
    w.gm().EndGameResult();       // walking into the exit again
    w.gm().half_EndGameResult();  // settling after the exit
    // With one exploration left, the next line takes the count to 0, the point at which a defeat
    // would start a result of its own.
    w.gm().Battle_CountDown = 1;
    w.gm().decreasce_Explore();  // the last exploration lost
    w.gm().StartBattle(false);
    EXPECT_FALSE(w.gm().battle_ing) << "no battle starts once the result has begun";
    w.engine().find<game::enemy_onmap>()->on_trigger_enter(w.mov().object());
    EXPECT_FALSE(w.gm().battle_ing);
    // Both flags are raised so that the refused meeting can't be put down to one of them being
    // off.
    w.gm().arlet_count = w.gm().arlet_zone = true;
    w.gm().meetEnemy();
    EXPECT_FALSE(w.gm().meetingenemy);
    w.run(4);
    EXPECT_EQ(w.save().giftpoint, before + 950);
    EXPECT_FALSE(w.gm().halfend) << "the first result stands";

    // The ad is the one second payment, and it pays once.
    w.engine().set_time_scale(4);
    // Two calls in a row, with no frame between them, must add 950 once: before + 950 + 950. The
    // scale of 4 set above has to be back at 1 by then, and the start scene is in place only after
    // the next frame.
    w.gm().AfterWatch_AD_getReward();
    w.gm().AfterWatch_AD_getReward();
    EXPECT_EQ(w.save().giftpoint, before + 1900);
    EXPECT_EQ(w.save().unseen_gain, 950) << "the start scene counts the second payment in";
    EXPECT_EQ(w.engine().time_scale(), 1);
    w.frame();
    EXPECT_EQ(w.engine().scene_index(), game::kStartScene);
}

// Adding 950 to INT_MAX - 5 would overflow a signed int, which C++ leaves undefined. The balance
// must stop at the maximum, so 5 points land the first time and none the second, and unseen_gain
// counts what landed.
TEST(RunResult, GiftpointStopsAtTheIntMaximum) {
    BattleWorld w;
    w.save().giftpoint = INT_MAX - 5;
    set_run(w, 12, 7, 1, 3, 10, 20);
    w.gm().EndGameResult();
    EXPECT_EQ(w.save().giftpoint, INT_MAX);
    w.run(4);
    w.gm().AfterWatch_AD_getReward();
    EXPECT_EQ(w.save().giftpoint, INT_MAX);
    EXPECT_EQ(w.save().unseen_gain, 0) << "nothing landed";
}

// The two calls stand on either side of the edge: from 2 to 1 the battle scene stays, from 1 to 0
// it is left. The panel is checked before the frame that changes the scene, as the old scene's
// objects are gone after it.
TEST(Explorations, EndBattleOnTheLastOneLoadsTheFirstSceneWithoutAResult) {
    BattleWorld w;
    w.gm().Battle_CountDown = 2;
    w.gm().End_battle();
    w.frame();
    EXPECT_EQ(w.engine().scene_index(), game::kBattleScene);
    EXPECT_EQ(w.text("Battle_CountDown_text"), "1");
    w.gm().End_battle();
    EXPECT_FALSE(w.shown("endgame_panel"));
    w.frame();
    EXPECT_EQ(w.engine().scene_index(), game::kLogoScene);
}

TEST(Explorations, ADefeatOnTheLastOneStartsTheResultWithoutAClearLine) {
    BattleWorld w;
    w.gm().Battle_CountDown = 1;
    w.gm().StartBattle(false);
    // Ends what StartBattle set going, so no turn of that battle falls into the timing of the
    // defeat that follows.
    w.gm().stop_all_sequences();
    w.gm().Player_dead();
    // The defeat leaves the battle view after 1 s; the extra 0.05 s puts the check just past that
    // moment.
    w.run(1.05f);
    EXPECT_EQ(w.gm().Battle_CountDown, 0);
    EXPECT_TRUE(w.shown("endgame_panel"));
    w.run(4);
    EXPECT_EQ(w.text("End_text_R").find("Clear"), std::string::npos);
}

// A map enemy fought until one side is down; the player wins or loses by its stats.
void fight(BattleWorld& w, game::enemy_onmap& enemy, bool win) {
    // The touch comes before the stats are set, because starting a battle fills playerCurHp up to
    // playerMaxhp. An ASSERT that fails in here leaves fight() only, and the calling test goes on.
    enemy.on_trigger_enter(w.mov().object());
    ASSERT_TRUE(w.gm().battle_ing);
    if (win) {
        w.pd().playerAttack = 1e6f;
        w.pd().playerMaxhp = w.pd().playerCurHp = 1e6f;
    } else {
        // An attack of 0 keeps the player from winning first, and with 1 HP a single enemy blow
        // ends the battle.
        w.pd().playerAttack = 0;
        w.pd().playerMaxhp = w.pd().playerCurHp = 1;
        w.ed().enemyAttack = 1000;
    }
    ASSERT_TRUE(w.run_until([&] { return w.gm().enemydead || w.gm().playerDead; }, 10));
    w.run(1.6f);  // past the victory's wait and the defeat's clean-up
}

TEST(BattleEnd, AWonMapEnemyIsGoneAndItsPortalShows) {
    BattleWorld w;
    game::enemy_onmap* enemy = nullptr;  // the first with a portal
    for (auto* e : w.engine().find_all<game::enemy_onmap>())
        if (!enemy && e->portal) enemy = e;
    ASSERT_TRUE(enemy);
    // Name and portal are taken before the fight because a win destroys the enemy; its pointer
    // must not be used afterwards, and the name is what proves it gone.
    const std::string name = enemy->object().name();
    GameObject* portal = enemy->portal.get();
    EXPECT_FALSE(portal->active_in_hierarchy());
    fight(w, *enemy, true);
    EXPECT_EQ(w.object(name), nullptr);
    EXPECT_TRUE(portal->active_in_hierarchy());
    EXPECT_FALSE(w.gm().currentBoss);
    EXPECT_EQ(w.gm().wintime, 1);
    EXPECT_TRUE(w.shown("battleresult_panel"));
    EXPECT_FALSE(w.shown("battle_Page"));
    EXPECT_TRUE(w.gm().battle_ing) << "locked until the result is confirmed";
    EXPECT_TRUE(w.gm().提早結算button->interactable);
}

TEST(BattleEnd, ALostMapEnemyCanBeFoughtAgainAfterReEntering) {
    BattleWorld w;
    auto* enemy = w.engine().find<game::enemy_onmap>();
    fight(w, *enemy, false);
    // istouched has to be cleared by the defeat, or the second touch below would start nothing.
    EXPECT_FALSE(enemy->istouched);
    EXPECT_FALSE(w.gm().currentBoss);
    EXPECT_EQ(w.gm().Battle_CountDown, 9);
    EXPECT_FALSE(w.gm().battle_ing);
    EXPECT_TRUE(w.mov().canMov);
    EXPECT_TRUE(w.mov().enabled);
    EXPECT_EQ(w.pd().playerCurHp, 0) << "the player keeps 0 HP on the map";
    enemy->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(w.gm().battle_ing);
    EXPECT_EQ(w.pd().playerCurHp, w.pd().playerMaxhp);
}

TEST(BattleEnd, AMapEnemysLevelAndBossFlagHoldForItsOwnBattleOnly) {
    struct Case {
        const char* what;
        float zone;
        int level;
        bool boss, win;
    };
    // Each enemy's level differs from its zone's, so a level left behind by the map enemy can't
    // pass for the zone's own.
    const Case cases[] = {
        {"a level-40 boss beaten inside a level-30 zone", 30, 40, true, true},
        {"a level-900 enemy lost to inside a level-1 zone", 1, 900, false, false},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        auto* zone = w.engine().find<game::meetEmemyZone>();
        zone->enemyLevel = c.zone;
        zone->on_trigger_enter(w.mov().object());
        auto* enemy = w.engine().find<game::enemy_onmap>();
        enemy->enemyLevel = c.level;
        enemy->is_boss = c.boss;
        fight(w, *enemy, c.win);
        if (c.win) {
            EXPECT_EQ(w.gm().bosstime, 1) << c.what;
        }
        EXPECT_EQ(w.gm().enemyLv, static_cast<int>(c.zone)) << c.what;
        EXPECT_FALSE(w.gm().bossfight) << c.what;
        // After a win battle_ing is still set, so the finished battle is closed this way before
        // the next one is begun.
        w.gm().start_joystickshowUP();
        w.run(0.2f);
        // The zone's next random encounter.
        w.engine().random().script({0});
        // The scripted 0 picks the first figure of the zone's level table: enemies_LV30[0] in the
        // first case, enemies_LV1[0] in the second.
        w.gm().StartBattle(false);
        EXPECT_TRUE(w.object("enemies_LV" + std::to_string(static_cast<int>(c.zone)) + "[0]")->active_self())
            << c.what;
        // Stats still scaled to the level-900 enemy would lie far above this bound.
        if (c.zone == 1) {
            EXPECT_LE(w.ed().enemyMaxhp, 54) << c.what;
        }
        // Held every frame: level-ups still counting in recompute the attack.
        ASSERT_TRUE(w.run_until([&] { return (w.pd().playerAttack = 1e6f), w.gm().enemydead; }, 10))
            << c.what;
        w.run(1.5f);
        EXPECT_EQ(w.gm().bosstime, c.win ? 1 : 0) << c.what << ": a table enemy adds no boss win";
    }
}

TEST(BattleEnd, NoBattleStartsInsideTheDefeatsCleanUp) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.StartBattle(false);
    gm.stop_all_sequences();
    gm.Player_dead();
    // The first touch falls at 1.15 s and the second at 1.35 s, one on each side of the clean-up's
    // end.
    w.run(1.0f + 0.15f);  // 0.15 s after the defeat left the battle view
    auto* enemy = w.engine().find<game::enemy_onmap>();
    enemy->on_trigger_enter(w.mov().object());
    EXPECT_FALSE(enemy->istouched) << "a touch inside the clean-up starts nothing";
    EXPECT_FALSE(gm.currentBoss);
    w.run(0.2f);  // the clean-up and the hand-back have run
    EXPECT_FALSE(gm.battle_ing);
    enemy->on_trigger_enter(w.mov().object());
    EXPECT_TRUE(gm.battle_ing);
    EXPECT_EQ(gm.currentBoss.get(), enemy);
    bool figure = false;  // one of the enemy's level table
    // The draw is not scripted here, so any of the level's four figures will do.
    for (int i = 0; i < 4; ++i)
        figure = figure ||
                 w.shown("enemies_LV" + std::to_string(enemy->enemyLevel) + "[" + std::to_string(i) + "]");
    EXPECT_TRUE(figure);
}

TEST(BattleEnd, FiveCopiesOfWeighingTheOddsStillWin) {
    // Damage cut to 0 on both sides would leave a battle that never ends.
    BattleWorld w(game::characterclass::soldier, {9064, 9064, 9064, 9064, 9064});
    ASSERT_EQ(w.pd().A_skill_90646566_利弊衡量_降低傷害, 100);
    w.gm().enemyLv = 1;
    w.gm().StartBattle(false);
    w.pd().playerDef = 5000;  // the level-1 enemy's hits are cut to 0
    // The player's blows are cut down as well, hence the long limit of 200 s. Full HP at the end
    // shows that the enemy's hits really came to 0.
    EXPECT_TRUE(w.run_until([&] { return w.gm().enemydead; }, 200));
    EXPECT_EQ(w.pd().playerCurHp, w.pd().playerMaxhp);
}

}  // namespace
