/*
 * Checks the numbers behind a player: stats by class and level, bonuses from passive skills, and
 * the crit and experience bonus that come from luck. A stat is its base plus growth times level,
 * cut to a whole number, so level 1 already holds one step of growth. Entering, comfirmNewState
 * and LevelUp bring the stats up to date; the luck effects are stored along with a level-up,
 * before a panel is opened.
 */
#include <gtest/gtest.h>

#include "engine/format.hpp"
#include "game/player/luck_curves.hpp"
#include "support/player_fixture.hpp"

using namespace dawn;
using namespace dawn::game;
using dawn::test::PlayerWorld;

namespace {

struct Stats {
    float hp, atk, def, spd, luk;
    // Exact comparison of floats works here because the stats are cut to whole numbers.
    bool operator==(const Stats&) const = default;
};
// gtest prints both sides of a failed comparison through this operator.
std::ostream& operator<<(std::ostream& o, const Stats& s) {
    return o << "(" << s.hp << ", " << s.atk << ", " << s.def << ", " << s.spd << ", " << s.luk << ")";
}
Stats stats_of(const player_data_& p) {
    return {p.playerMaxhp, p.playerAttack, p.playerDef, p.playerSpeed, p.playerLuk};
}

TEST(PlayerStats, ClassBasesAtLevelOneAndTen) {
    struct Case {
        characterclass cls;
        Stats level1, level10;
    };
    const Case cases[] = {
        {characterclass::soldier, {103, 11, 10, 11, 5}, {130, 22, 18, 25, 7}},
        {characterclass::akuma, {103, 15, 10, 11, 5}, {130, 60, 11, 22, 6}},
        {characterclass::knight, {105, 10, 15, 11, 6}, {150, 11, 60, 20, 15}},
        {characterclass::mace, {103, 13, 13, 12, 5}, {130, 40, 40, 30, 6}},
        {characterclass::wolf, {102, 11, 10, 15, 11}, {120, 20, 15, 60, 65}},
        {characterclass::goblin, {101, 10, 10, 10, 5}, {110, 11, 11, 11, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cls));
        PlayerWorld w;
        player_data_& p = w.enter(c.cls, {});
        EXPECT_EQ(p.curlevel, 1);
        EXPECT_EQ(stats_of(p), c.level1);
        EXPECT_EQ(p.playerCurHp, p.playerMaxhp);
        // Writing curlevel changes no stat by itself; comfirmNewState works them out again,
        // soldier's attack as 10 + 1.2 * 10 = 22.
        p.curlevel = 10;
        p.comfirmNewState();
        EXPECT_EQ(stats_of(p), c.level10);
    }
}

TEST(PlayerStats, PassiveBonusesAddPerCopy) {
    // One world at a time: the kept save record is one per process.
    {
        PlayerWorld w;
        EXPECT_EQ(w.enter(characterclass::soldier, {11}).playerMaxhp, 123) << "103 + 20% = 123.6, cut";
    }
    {
        PlayerWorld w;
        // Each copy of skill 1 adds 100; 9001 and the empty slot add nothing.
        EXPECT_EQ(w.enter(characterclass::soldier, {1, 1, 9001, 0}).Exp_rate, 200);
    }
    PlayerWorld w;
    player_data_& growth = w.enter(characterclass::soldier, {66, 85});
    // The field holds only the skill's share, without soldier's own 1.2.
    EXPECT_FLOAT_EQ(growth.Atk_growth, 0.25f);
    EXPECT_FLOAT_EQ(growth.Luk_growth, 3.0f);
}

TEST(PlayerStats, ClassNumberOutsideTheTableLeavesGrowthAtZero) {
    PlayerWorld w;
    player_data_& p = w.enter(static_cast<characterclass>(9), {});
    EXPECT_EQ(p.HP_growthRate, 0);
    EXPECT_EQ(p.EXP_getRate, 0);
    EXPECT_EQ(stats_of(p), (Stats{100, 10, 10, 10, 5}));
}

TEST(PlayerStats, CritAndExperienceCurvesFromLuck) {
    struct Case {
        float luck, crit, exp;
    };
    // Up to luck 999 both curves rise evenly: 5 * 50 / 999 = 0.25 for crit. Above it crit gains
    // 0.049 a point, so 1500 gives 50 + 501 * 0.049 = 74.549, and 1999 and 2000 both give 99.
    for (Case c : {Case{-1, 0, 0}, Case{5, 0.25025025f, 2.002002f}, Case{999, 50, 400},
                   Case{1500, 74.549f, 550.3f}, Case{2000, 99, 700}, Case{1999, 99, 700}}) {
        EXPECT_FLOAT_EQ(crit_from_luck(c.luck), c.crit) << c.luck;
        EXPECT_FLOAT_EQ(exp_multiplier_from_luck(c.luck), c.exp) << c.luck;
    }
    EXPECT_EQ(float_text(crit_from_luck(1500)), "74.549");
}

TEST(PlayerStats, LuckEffectsFollowEveryLevelUpAndThePanelChangesNothing) {
    PlayerWorld w;
    player_data_& p = w.enter(characterclass::wolf, {56, 57, 58});  // luck +20 +50 +100
    const float before = p.crit;
    EXPECT_GT(before, 0);
    for (int i = 0; i < 40; ++i) p.LevelUp();
    EXPECT_GT(p.crit, before) << "the battle uses the new luck without the panel";
    // The stored value must equal one worked out afresh, so a field left stale by LevelUp fails
    // here.
    EXPECT_EQ(p.crit, p.計算crit());
    EXPECT_EQ(p.expMultiplier, p.計算expmultiplier());
    EXPECT_EQ(p.crit_damage, 150);
    EXPECT_EQ(p.playerCurHp, p.playerMaxhp) << "a level-up refills HP";
    const float crit = p.crit, bonus = p.expMultiplier;
    p.open_Player_data();
    EXPECT_EQ(p.crit, crit);
    EXPECT_EQ(p.expMultiplier, bonus);
    // Position 0 means the text begins with the level: 1 and 40 level-ups.
    EXPECT_EQ(w.text("player_UGUI_R").find("41\n"), 0u) << "the panel shows the level the battle is at";
}

}  // namespace
