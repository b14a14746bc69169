// The damage of a hit in either direction as pure functions: no scene, no engine, only the
// stats, the counters and the draw. The thresholds are tested on both sides.
#include <gtest/gtest.h>

#include <functional>

#include "game/battle/hit_rules.hpp"
#include "game/player/player_data_.hpp"

using namespace dawn::game;

namespace {

// Attack 100, 100 HP, no crit chance beyond the roll.
struct Player : player_data_ {
    // With a maximum of 100, HP values read as percentages. The player starts at full HP, so a
    // case that needs less lowers it in its setup.
    Player() {
        playerAttack = 100;
        playerMaxhp = playerCurHp = 100;
        crit_damage = 150;
    }
};

// Each pair of rows stands on the two sides of one limit, so a comparison changed from "at most"
// to "below" fails one of them.
TEST(HitRules, PlayerHitAtEachThreshold) {
    struct Case {
        const char* what;
        std::function<void(player_data_&)> setup;
        // In order: the attacks of the battle, the length of the current streak and the absorbed
        // damage. The row {4, 1, 0} shows that first strike follows the first number, because a
        // streak of 1 does not bring it back.
        PlayerHitCounters counters;
        float damage;
        // True whenever the HP is above half, even if no skill costs anything. When it is false,
        // hp_after is not compared, and the 0 in the table is only a filler.
        bool pays_hp;
        float hp_after;
    };
    // Returns the setup for a given HP. The value is captured by copy because the setup runs
    // later, when the argument no longer exists.
    auto burn_b = [](float hp) {
        return [hp](player_data_& p) {
            p.playerCurHp = hp;
            p.A_skill_9005_破釜沉舟B = true;
            p.A_skill_9005_破釜沉舟B_pluspercent = 50;
        };
    };
    // The three bonuses add up: 60 + 60 + 70 = 190 %, so 100 becomes 290. The price of 23 is a
    // share of the maximum and not of the current HP: 100 falls to 77, and 51 falls to 28.
    auto energy_all = [](float hp) {
        return [hp](player_data_& p) {
            p.playerCurHp = hp;
            p.A_skill_9007_精力豐沛C = p.A_skill_9008_精力豐沛B = p.A_skill_9009_精力豐沛A = true;
            p.A_skill_9007_精力豐沛C_pluspercent = p.A_skill_9008_精力豐沛B_pluspercent = 60;
            p.A_skill_9009_精力豐沛A_pluspercent = 70;
        };
    };
    auto first_strike = [](player_data_& p) {
        p.A_skill_90192021_先手必勝bool = true;
        p.A_skill_90192021_先手必勝 = 100;
    };
    // 100 % on top doubles the hit, and only the 5th attack of the streak gets it.
    auto difference = [](player_data_& p) { p.A_skill_90495051_差額打擊 = 100; };
    const Case cases[] = {
        {"no skills: HP above half is redrawn though nothing is paid", [](auto&) {}, {}, 100, true, 100},
        {"at exactly half nothing is paid", [](auto& p) { p.playerCurHp = 50; }, {}, 100, false, 0},
        {"burn the boats B at 65 %", burn_b(65), {}, 150, true, 65},
        {"burn the boats B just above", burn_b(66), {}, 100, true, 66},
        {"abundant energy, every tier: 23 % of the maximum for +190 %", energy_all(100), {}, 290, true, 77},
        {"abundant energy just above half still pays", energy_all(51), {}, 290, true, 28},
        {"first strike on the third attack", first_strike, {3, 3, 0}, 200, true, 100},
        {"no first strike on the fourth", first_strike, {4, 1, 0}, 100, true, 100},
        {"difference strike on the 5th of a streak", difference, {5, 5, 0}, 200, true, 100},
        {"none on the 4th", difference, {4, 4, 0}, 100, true, 100},
    };
    for (const Case& c : cases) {
        Player p;
        c.setup(p);
        // A hit is critical when the roll does not exceed the rate, so the highest possible roll
        // keeps crits out of the table.
        const PlayerHit hit = compute_player_hit(p, c.counters, kCritRollRange - 1);
        EXPECT_EQ(hit.damage, c.damage) << c.what;
        EXPECT_FALSE(hit.critical) << c.what;
        EXPECT_EQ(hit.pays_hp, c.pays_hp) << c.what;
        if (c.pays_hp) {
            EXPECT_EQ(hit.hp_after, c.hp_after) << c.what;
        }
    }
}

// The figures follow one path. Two copies add 20 to the 50 already gathered, so the rate is 70.
// The firm bonus makes 100 into 120, half of the 40 absorbed adds 20, and the crit multiplies 140
// by 1.5 to 210.
TEST(HitRules, PlayerHitLeavesTheStatsToItsCaller) {
    Player p;
    p.playerLuk = 100;
    p.A_skill_9068_幸運者_amount = 2;  // 10 points a copy
    p.A_skill_9068_幸運者_加成 = 50;   // gathered by earlier attacks
    p.A_skill_90313233_堅若磐石pluspercent = 20;
    p.A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
    const PlayerHit hit = compute_player_hit(p, {1, 1, 40}, 70);
    EXPECT_TRUE(hit.critical) << "the raised rate of 70 meets the roll of 70";
    EXPECT_EQ(hit.lucky[1], 70);
    EXPECT_EQ(hit.lucky[0], 0);
    EXPECT_EQ(hit.firm_bonus, 20);
    EXPECT_TRUE(hit.spends_absorbed);
    EXPECT_EQ(hit.damage, 210) << "(120 + 20) x 150 %";
    // The new value of 70 is only reported in the result. Calling the function twice with the same
    // stats must not raise the rate twice.
    EXPECT_EQ(p.A_skill_9068_幸運者_加成, 50) << "the stats are not written";

    // The same counters without skills: the 40 stored points are there but must be neither used
    // nor spent.
    Player plain;
    const PlayerHit none = compute_player_hit(plain, {1, 1, 40}, 0);
    EXPECT_FALSE(none.firm_bonus) << "logged only when equipped";
    EXPECT_FALSE(none.spends_absorbed) << "the store waits for absorb and counter";
    EXPECT_TRUE(none.critical) << "a rate of 0 is critical on a roll of 0";
}

// Effective defence of 1400 gives 70 + 401 x 0.015 = 76.015 %, so 23.985 of 100 gets through and
// is cut to 23.
TEST(HitRules, EnemyHitThroughTheDefenceCurve) {
    struct Case {
        float defence, protection, attack;
        int damage;
    };
    const Case cases[] = {
        {500, 0, 100, 64},   {999, 0, 100, 30},
        {1500, 0, 100, 22},  {1999, 0, 100, 14},  // single precision: 100 x 0.14999998
        {5000, 0, 6, 0},                          // the cap of 85 % leaves nothing of an attack below 7
        {700, 100, 100, 23},                      // protection doubles the defence before the curve: 1400
    };
    for (const Case& c : cases) {
        player_data_ p;
        p.playerDef = c.defence;
        p.A_skill_90404142_防護_防禦值提高比例 = c.protection;
        // The added 0.9 shows that the attack is cut before the reduction. 6.9 becomes 6, and 15 %
        // of it is 0.9, so no damage is left. Taken uncut, 6.9 would give 1.035 and cost the
        // player 1 HP.
        const EnemyHit hit = compute_enemy_hit(p, c.attack + 0.9f);
        EXPECT_EQ(hit.raw, static_cast<int>(c.attack)) << "the attack is cut first";
        EXPECT_EQ(hit.damage, c.damage) << c.defence << " protection " << c.protection;
        EXPECT_FALSE(hit.absorbed);
    }
}

// The absorbed amount is the raw attack minus the damage after cutting, 100 - 14 = 86, so the two
// parts add up to the whole attack. Thorns take 20 % of the same raw 100.
TEST(HitRules, AbsorptionAndThornsReadTheRawAttack) {
    player_data_ p;
    p.playerDef = 1999;
    p.A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
    p.A_skill_90373839_荊棘反彈數值 = 20;
    const EnemyHit hit = compute_enemy_hit(p, 100);
    EXPECT_EQ(hit.damage, 14);
    EXPECT_EQ(hit.absorbed, 86.0f);
    EXPECT_EQ(reflected_damage(p, hit.raw), 20) << "more than the player lost";
    // Without the skill the reflection is 0, whatever the raw attack was.
    p.A_skill_90373839_荊棘反彈數值 = 0;
    EXPECT_EQ(reflected_damage(p, hit.raw), 0);
}

}  // namespace
