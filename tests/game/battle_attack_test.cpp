// The player's attack: every effect at its boundary, the crit roll, and the sound limits.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "engine/log.hpp"
#include "engine/random.hpp"
#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

// A player with attack 100 and 100 HP against an enemy that cannot die; no crit unless asked.
struct AttackWorld : BattleWorld {
    // With attack 100, damage reads directly as a percentage. The enemy's 1e6 HP outlasts the
    // attacks made here, and is small enough for a float to hold whole points exactly, so the HP
    // difference is the exact damage.
    AttackWorld() {
        auto& p = pd();
        p.playerAttack = 100;
        p.playerMaxhp = p.playerCurHp = 100;
        p.crit = 0;
        p.crit_damage = 150;
        p.playerLuk = 0;
        p.playerspeed_sp = 0;
        ed().enemyMaxhp = ed().enemyCurHp = 1e6f;
    }
    // One attack with the crit roll `roll`; the HP the enemy lost.
    int attack(double roll = 99) {
        // The crit roll comes first in the script and so must be the first number that the attack
        // draws. The default of 99 stays above the low crit rates used here; a rate of 0 would
        // still be critical on a roll of 0.
        engine().random().script({roll, 0, 0, 3.5});
        const float before = ed().enemyCurHp;
        gm().playerAttack();
        gm().stop_all_sequences();  // the next battle phase is not wanted here
        return static_cast<int>(before - ed().enemyCurHp);
    }
};

TEST(PlayerAttack, EachEffectAtItsBoundary) {
    using Setup = std::function<void(game::player_data_&, game::game_manager&)>;
    struct Case {
        const char* what;
        Setup setup;
        int attacks;  // the damage of the last one counts
        int damage;
    };
    // Each case turns on one effect against the base damage of 100 and names the whole damage
    // expected, so 120 means a bonus of 20 %. Effects with a threshold appear on both sides of it.
    const Case cases[] = {
        {"no skills", [](auto&, auto&) {}, 1, 100},
        {"overflowing blood: 20 % of current HP", [](auto& p, auto&) { p.A_skill_900123_溢出之血 = 20; }, 1,
         120},
        {"burn the boats C at exactly half HP",
         [](auto& p, auto&) {
             p.playerCurHp = 50;
             p.A_skill_9004_破釜沉舟C = true;
             p.A_skill_9004_破釜沉舟C_pluspercent = 50;
         },
         1, 150},
        {"burn the boats C just above half",
         [](auto& p, auto&) {
             p.playerCurHp = 51;
             p.A_skill_9004_破釜沉舟C = true;
             p.A_skill_9004_破釜沉舟C_pluspercent = 50;
         },
         1, 100},
        {"abundant energy C needs more than half",
         [](auto& p, auto&) {
             p.playerCurHp = 50;
             p.A_skill_9007_精力豐沛C = true;
             p.A_skill_9007_精力豐沛C_pluspercent = 60;
         },
         1, 100},
        {"abundant energy C at full HP",
         [](auto& p, auto&) {
             p.A_skill_9007_精力豐沛C = true;
             p.A_skill_9007_精力豐沛C_pluspercent = 60;
         },
         1, 160},
        {"blood battle C at half HP",
         [](auto& p, auto&) {
             p.playerCurHp = 50;
             p.A_skill_9013_血戰C = 1;
         },
         1, 149},
        {"battle maniac 20 %", [](auto& p, auto&) { p.A_skill_90161718_戰鬥狂 = 20; }, 1, 120},
        {"first strike on the third attack",
         [](auto& p, auto&) {
             // The same setup is used for the third and the fourth attack: 150 and then 100 shows
             // that the bonus covers the third attack and is gone by the next.
             p.A_skill_90192021_先手必勝bool = true;
             p.A_skill_90192021_先手必勝 = 50;
         },
         3, 150},
        {"no first strike on the fourth",
         [](auto& p, auto&) {
             p.A_skill_90192021_先手必勝bool = true;
             p.A_skill_90192021_先手必勝 = 50;
         },
         4, 100},
        {"standing attack bonus 10 %", [](auto& p, auto&) { p.A_skill攻擊常駐加成率 = 10; }, 1, 110},
        {"firm as a rock 20 %", [](auto& p, auto&) { p.A_skill_90313233_堅若磐石pluspercent = 20; }, 1, 120},
        {"absorb and counter spends half the store",
         [](auto& p, auto& gm) {
             // Half of the 40 points in the store is 20, added to the base of 100.
             p.A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
             gm.skill43_吸收減傷值 = 40;
         },
         1, 120},
        {"starburst 10 %", [](auto& p, auto&) { p.A_skill_90464748_星爆 = 10; }, 1, 110},
        {"difference strike on the 5th of a streak", [](auto& p, auto&) { p.A_skill_90495051_差額打擊 = 50; },
         5, 150},
        {"difference strike on the 10th", [](auto& p, auto&) { p.A_skill_90495051_差額打擊 = 50; }, 10, 150},
        {"no difference strike on the 1st", [](auto& p, auto&) { p.A_skill_90495051_差額打擊 = 50; }, 1, 100},
        {"assassin's talent 20 with speed 150 gives +30 %",
         [](auto& p, auto&) {
             // The talent's 20 is scaled by the speed of 150 %: 20 * 1.5 = 30, so 100 becomes 130.
             p.A_skill_90525354_刺客天賦 = 20;
             p.playerspeed_sp = 150;
         },
         1, 130},
        {"weighing the odds 20 %", [](auto& p, auto&) { p.A_skill_90646566_利弊衡量_降低傷害 = 20; }, 1, 80},
        {"five copies of weighing the odds still land a point",
         [](auto& p, auto&) { p.A_skill_90646566_利弊衡量_降低傷害 = 100; }, 1, 1},
        {"six copies never heal the enemy",
         [](auto& p, auto&) { p.A_skill_90646566_利弊衡量_降低傷害 = 120; }, 1, 1},
        {"attack 0 deals 0", [](auto& p, auto&) { p.playerAttack = 0; }, 1, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case, because attack counts, streaks and spent stores carry over
        // from one attack to the next. Within a case the attacks share the world for that very
        // reason.
        AttackWorld w;
        c.setup(w.pd(), w.gm());
        // No case expects -1, so one that made no attack would fail instead of passing by chance.
        int damage = -1;
        for (int i = 0; i < c.attacks; ++i) damage = w.attack();
        EXPECT_EQ(damage, c.damage) << c.what;
    }
}

TEST(PlayerAttack, SideEffectsOfTheEffects) {
    AttackWorld w;
    auto& p = w.pd();
    p.A_skill_9007_精力豐沛C = true;
    p.A_skill_9007_精力豐沛C_pluspercent = 60;
    p.A_skill_90313233_堅若磐石pluspercent = 20;
    p.A_skill_90434446_吸收反擊_減傷加成攻擊 = 50;
    w.gm().skill43_吸收減傷值 = 40;
    w.attack();
    EXPECT_EQ(p.playerCurHp, 90) << "abundant energy costs 10 % of the maximum";
    EXPECT_EQ(w.text("p_hp"), "90/100");
    EXPECT_EQ(w.gm().skill43_吸收減傷值, 0) << "the store is spent";
    // Abundant energy comes first, 100 * 1.6 = 160, and 20 % of that is 32. Had the 20 points from
    // the store been added earlier, the log would show 36.
    EXPECT_EQ(w.engine().log().count("堅若磐石加成傷害 = 32"), 1);  // 20 % of 160, before the store is added
}

TEST(PlayerAttack, CritRollAndCritDamage) {
    struct Case {
        const char* what;
        float attack, crit, crit_damage;
        double roll;
        int damage;
    };
    // A roll at or below the rate is critical. The attack is cut to whole points before the crit
    // is applied: 37.6 becomes 37, and 37 * 1.5 = 55.5 lands as 55, whereas multiplying first
    // would give 56.
    const Case cases[] = {
        {"attack 37.6, crit 3: a roll of 3 is critical", 37.6f, 3, 150, 3, 55},
        {"a roll of 4 is not", 37.6f, 3, 150, 4, 37},
        {"rate 0 is critical on a roll of 0", 100, 0, 150, 0, 150},
        {"rate 0 is not on a roll of 1", 100, 0, 150, 1, 100},
        {"crit damage 100 adds nothing", 100, 0, 100, 0, 100},
        {"crit damage below 100 deals less", 100, 0, 80, 0, 80},
    };
    for (const Case& c : cases) {
        AttackWorld w;
        w.pd().playerAttack = c.attack;
        w.pd().crit = c.crit;
        w.pd().crit_damage = c.crit_damage;
        EXPECT_EQ(w.attack(c.roll), c.damage) << c.what;
    }
}

TEST(PlayerAttack, LuckyOneMakesEveryHitCriticalFromTheSeventhAttack) {
    AttackWorld w;
    w.pd().playerLuk = 100;
    w.pd().A_skill_9069_幸運者_amount = 1;  // 15 points per attack
    for (int i = 1; i <= 8; ++i) {
        // The roll of 99 needs a rate of at least 99. Six attacks bring 90 points and the seventh
        // 105, so the points must be added before the roll of the same attack. After eight the sum
        // is 120, not capped at 100.
        const bool crit = w.attack(99) == 150;
        EXPECT_EQ(crit, i >= 7) << "attack " << i;
    }
    EXPECT_EQ(w.pd().A_skill_9069_幸運者_加成, 120);
}

TEST(PlayerAttack, TheComboTipShowsFromTheSecondAttackOfAStreak) {
    AttackWorld w;
    // Counts the tip objects in the scene by name and text. The name is tested first, as other
    // objects may have no Label to read.
    auto tips = [&] {
        int n = 0;
        for (GameObject* o : w.engine().objects())
            if (o->name() == "tA" && o->get<Label>()->text() == "COMBO!") ++n;
        return n;
    };
    w.attack();
    EXPECT_EQ(tips(), 0);
    w.attack();
    EXPECT_EQ(tips(), 1);
}

TEST(PlayerAttack, ExtremeStatsSaturateInsteadOfWrapping) {
    AttackWorld w;
    // Above INT_MAX, which is 2147483647, so the damage cannot be held in an int and has to stop
    // at that limit.
    w.pd().playerAttack = 3e9f;
    w.ed().enemyMaxhp = w.ed().enemyCurHp = 1e12f;
    const float before = w.ed().enemyCurHp;
    w.attack();
    // Near 1e12 neighbouring floats are 65536 apart, so the HP cannot show the loss exactly. The
    // tolerance of 1e5 is a little more than one such step.
    EXPECT_NEAR(before - w.ed().enemyCurHp, static_cast<float>(INT_MAX), 1e5f) << "never negative damage";
    // Damage wrapped to a negative number would have raised the HP above its maximum.
    EXPECT_LE(w.ed().enemyCurHp, w.ed().enemyMaxhp);
}

TEST(PlayerAttack, NothingAfterTheEnemysDeath) {
    AttackWorld w;
    w.gm().enemydead = true;
    EXPECT_EQ(w.attack(), 0);
    // The attack must return before it is counted, not merely deal 0, or effects that depend on
    // the attack number would move on.
    EXPECT_EQ(w.gm().battle_playeratk_count, 0);
}

}  // namespace
