// Who acts: the speed pools and streaks, and the time scale.
#include <gtest/gtest.h>

#include "support/battle_fixture.hpp"

using namespace dawn;
using namespace dawn::test;

namespace {

struct Action {
    char who;          // 'P' the player hit the enemy, 'E' the enemy hit the player
    double real_time;  // when, in real seconds since the battle started
};

// Runs a battle in which nobody dies and writes down who hits, in order.
std::vector<Action> actions(float player_speed, float enemy_speed, float seconds, float scale = 1) {
    BattleWorld w;
    w.engine().set_time_scale(scale);
    w.gm().StartBattle(false);
    w.endless();
    w.pd().playerSpeed = player_speed;
    w.ed().enemySpeed = enemy_speed;
    w.ed().enemyAttack = 50;
    std::vector<Action> out;
    const double start = w.engine().time().real_time;
    for (float t = 0; t < seconds; t += 1.0f / 60) {
        const float p = w.pd().playerCurHp, e = w.ed().enemyCurHp;
        w.frame();
        const double now = w.engine().time().real_time - start;
        if (w.ed().enemyCurHp < e) out.push_back({'P', now});
        if (w.pd().playerCurHp < p) out.push_back({'E', now});
    }
    w.engine().set_time_scale(1);
    return out;
}

std::string who(const std::vector<Action>& a) {
    std::string s;
    for (const Action& x : a) s += x.who;
    return s;
}

TEST(Turns, PoolsAndStreaksDecideWhoActs) {
    struct Case {
        const char* what;
        float player, enemy;
        const char* order;
    };
    const Case cases[] = {
        {"10 against 5: the tie at 5 goes to the player, an empty pool cannot act", 10, 5, "PPEPPEP"},
        {"100 against 10: streaks cost 10, 20, 30, 40", 100, 10, "PPPPEPP"},
        {"equal speeds: the player first in every cycle", 10, 10, "PEPEPEP"},
        {"an opponent of speed 0 never makes the player pay", 10, 0, "PPPPPPP"},
        {"a player of speed 0 never acts", 0, 5, "EEEEEEE"},
    };
    // The opening hits at 0.7 s, then one action every 0.9 s.
    for (const Case& c : cases) EXPECT_EQ(who(actions(c.player, c.enemy, 6.3f)), c.order) << c.what;
}

TEST(Turns, DoublingTheTimeScaleKeepsTheOrderAndHalvesTheWaits) {
    const auto normal = actions(10, 5, 6.3f, 1);
    const auto fast = actions(10, 5, 3.15f, 2);
    EXPECT_EQ(who(fast), who(normal));
    ASSERT_EQ(fast.size(), normal.size());
    for (size_t i = 0; i < fast.size(); ++i)
        EXPECT_NEAR(fast[i].real_time * 2, normal[i].real_time, 0.05) << i;
    EXPECT_NEAR(normal[0].real_time, 0.7, 0.03);
    EXPECT_NEAR(normal[1].real_time - normal[0].real_time, 0.9, 0.03);
}

TEST(Turns, TimeScaleControlsSetTheEngineAndTheGauges) {
    BattleWorld w;
    w.gm().setTimeScale(4);
    w.gm().setDefaultTimeScale(4);
    EXPECT_EQ(w.engine().time_scale(), 4);
    EXPECT_EQ(w.gm().defaultTimeScale, 4);
    EXPECT_EQ(w.pd().timescale_modify, 4);
    EXPECT_EQ(w.ed().timescale_modify, 4);
    w.engine().set_time_scale(1);
}

}  // namespace
