// The enemy's attack: the defence curve, absorption, revival and thorns.
#include <gtest/gtest.h>

#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// The curve has two straight pieces: 0 to 999 defence gives 0 to 70 %, and the next 1000 points
// give the last 15 %. So 500 gives 500 / 999 x 70 = 35.035, and 1500 gives 70 + 501 x 0.015 =
// 77.515. The damage is cut, not rounded: 64.965 of 100 becomes 64.
TEST(EnemyAttack, DefenceCurve) {
    struct Case {
        float defence, protection, attack;
        float reduction;
        int damage;
    };
    const Case cases[] = {
        {500, 0, 100, 35.035f, 64},
        {999, 0, 100, 70, 30},
        {1500, 0, 100, 77.515f, 22},
        {1999, 0, 100, 85, 14},  // single precision: 100 x 0.14999998      {5000, 0, 6, 85, 0},        {700,
                                 // 100, 100, 76.015f, 23},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        // GetDamageReduction expects the defence with protection already included, so the
        // percentage is applied before the call.
        const float d = c.defence * (1 + c.protection / 100);
        EXPECT_NEAR(w.gm().GetDamageReduction(d), c.reduction, 1e-3f) << c.defence;
        w.pd().playerDef = c.defence;
        w.pd().A_skill_90404142_防護_防禦值提高比例 = c.protection;
        // With 1000 HP the player survives each case, and the loss can be read directly from what
        // is left.
        w.pd().playerMaxhp = w.pd().playerCurHp = 1000;
        w.ed().enemyAttack = c.attack;
        w.gm().enemyTurn();
        EXPECT_EQ(w.pd().playerCurHp, 1000 - c.damage) << c.defence << " protection " << c.protection;
        EXPECT_EQ(w.text("tA"), std::to_string(c.damage)) << "the number shows what got through";
    }
}

// Each hit of 100 at 70 % stores 70, so two hits store 140. Half of that, 70, is added to the
// player's attack of 10, and the enemy loses 80. The attack must then empty the store, or the same
// damage would be paid out again.
TEST(EnemyAttack, AbsorbedDamageIsStoredAndSpentByTheNextAttack) {
    BattleWorld w;
    auto& gm = w.gm();
    w.pd().playerDef = 999;  // 70 % absorbed
    w.pd().A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
    w.pd().playerMaxhp = w.pd().playerCurHp = 1000;
    w.ed().enemyAttack = 100;
    gm.enemyTurn();
    // The turns are called by hand. Stopping the sequences keeps anything the first turn scheduled
    // from mixing with the second.
    gm.stop_all_sequences();
    gm.enemyTurn();
    gm.stop_all_sequences();
    EXPECT_EQ(gm.skill43_吸收減傷值, 140);
    w.pd().playerAttack = 10;
    // A crit rate this far below zero rules out a critical hit, which would change the expected
    // 80.
    w.pd().crit = -1000;
    w.ed().enemyMaxhp = w.ed().enemyCurHp = 1000;
    gm.playerAttack();
    EXPECT_EQ(w.ed().enemyCurHp, 1000 - 10 - 70);
    EXPECT_EQ(gm.skill43_吸收減傷值, 0);
}

// With a maximum of 200 the three revivals restore 100 %, 75 % and 50 %, and that order shows
// which one was spent.
TEST(EnemyAttack, RevivalStrongestFirstOncePerBattle) {
    BattleWorld w;
    auto& gm = w.gm();
    auto& p = w.pd();
    // The skills must be equipped before the battle starts, because the start is what arms their
    // counters.
    p.A_skill_9010_復生C = p.A_skill_9011_復生B = p.A_skill_9012_復生A = true;
    gm.StartBattle(false);
    p.playerMaxhp = 200;
    const float restored[] = {200, 150, 100};
    for (float hp : restored) {
        p.playerCurHp = 10;
        gm.stop_all_sequences();
        gm.player_GetHurt(10, 10);  // exactly to 0
        // The outcome of a deadly hit arrives after a short delay, so it is read only after 0.32
        // s.
        w.run(0.32f);
        EXPECT_EQ(p.playerCurHp, hp);
        EXPECT_FALSE(gm.playerDead);
    }
    // All three revivals are used up, so the same hit now leads to defeat and the HP stays at 0.
    p.playerCurHp = 10;
    gm.stop_all_sequences();
    gm.player_GetHurt(10, 10);
    w.run(0.32f);
    EXPECT_TRUE(gm.playerDead) << "the fourth death is final";
    EXPECT_EQ(p.playerCurHp, 0);
}

// 11 - 10 leaves 1, one point beside the deadly case above. The wait of 1.5 s is far longer than a
// death needs to show.
TEST(EnemyAttack, AHitThatLeavesOneHpIsNoDeath) {
    BattleWorld w;
    w.gm().StartBattle(false);
    w.pd().playerCurHp = 11;
    w.gm().stop_all_sequences();
    w.gm().player_GetHurt(10, 10);
    w.run(1.5f);
    EXPECT_FALSE(w.gm().playerDead);
}

// Thorns return 20 % of the raw 100, which is 20, while the player loses only 14 after the
// defence. If the reduced damage were reflected instead, the enemy would lose about 2. The two
// other cases share the same deadly hit and differ only in the revival.
TEST(EnemyAttack, ThornsReflectTheRawAttackButNotOnKillingOrRevivedHits) {
    struct Case {
        const char* what;
        float hp_before;
        bool revival;
        float enemy_loss;
    };
    const Case cases[] = {
        {"a hit the player survives: 20 % of the raw 100, the player loses 14", 1000, false, 20},
        {"a killing hit reflects nothing", 10, false, 0},
        {"a revived hit reflects nothing", 10, true, 0},
    };
    for (const Case& c : cases) {
        BattleWorld w;
        auto& gm = w.gm();
        // Set before StartBattle, which arms the revival from it.
        w.pd().A_skill_9012_復生A = c.revival;
        gm.StartBattle(false);
        gm.stop_all_sequences();
        w.pd().A_skill_90373839_荊棘反彈數值 = 20;
        w.pd().playerDef = 2000;  // 85 %: the enemy loses more than the player
        w.pd().playerMaxhp = 1000;
        w.pd().playerCurHp = c.hp_before;
        w.ed().enemyMaxhp = w.ed().enemyCurHp = 1000;
        // A player with 10 HP faces 1000, of which about 150 remains after the 85 %, so the hit is
        // surely deadly. A reflection by mistake would cost the enemy 200 and could not be
        // overlooked.
        w.ed().enemyAttack = c.hp_before > 15 ? 100 : 1000;
        gm.enemyTurn();
        w.run(0.32f);
        EXPECT_EQ(1000 - w.ed().enemyCurHp, c.enemy_loss) << c.what;
        if (c.enemy_loss > 0) {
            EXPECT_EQ(w.pd().playerCurHp, 986) << c.what;
            EXPECT_EQ(w.lines.back(), "<color=#53FF53>Reflected</color> <color=#FFE153>20</color> damage.");
        }
    }
}

// The enemy dies in its own turn: 20 reflected points meet 10 HP. This must count as one ordinary
// win and end the exchange of turns.
TEST(EnemyAttack, ThornsThatKillEndTheBattleAsAVictory) {
    BattleWorld w;
    auto& gm = w.gm();
    gm.StartBattle(false);
    gm.stop_all_sequences();
    w.pd().A_skill_90373839_荊棘反彈數值 = 20;
    w.pd().playerMaxhp = w.pd().playerCurHp = 1000;
    w.ed().enemyCurHp = 10;
    w.ed().enemyAttack = 100;
    gm.enemyTurn();
    w.run(0.32f);
    EXPECT_TRUE(gm.enemydead);
    EXPECT_EQ(gm.wintime, 1);
    // Only lines added after the victory are searched, since the enemy's own attack was logged
    // before it. The English lines that announce a turn contain the word attack, so one turn too
    // many in the next 3 s would be found.
    const size_t at_victory = w.lines.size();
    w.run(3);
    for (size_t i = at_victory; i < w.lines.size(); ++i)
        EXPECT_EQ(w.lines[i].find("attack"), std::string::npos) << "no further action: " << w.lines[i];
    EXPECT_TRUE(w.shown("battleresult_panel"));
}

}  // namespace
