/*
 * Works out the numbers of a single hit in either direction without changing the player's data. A
 * player's hit runs through a chain of bonuses, each taking the previous step's result, then
 * through the damage cut and the critical check. Side effects such as HP paid, absorbed damage
 * spent and new luck values are reported in PlayerHit for the caller to apply. An enemy's hit is
 * reduced by a defence curve, and the reflected share is taken from the raw attack. Most bonuses
 * are cut to whole numbers before they are added, so changing the order of steps changes the
 * result.
 */
#include "game/battle/hit_rules.hpp"

#include <algorithm>
#include <climits>

#include "engine/format.hpp"
#include "game/player/player_data_.hpp"

namespace dawn::game {

namespace {

int sat(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
int cut(float v) { return cut_to_int(v); }
float pct(float p) { return p / 100; }
float whole(float v) { return static_cast<float>(cut(v)); }

// The attack stat raised by overflowing blood, burn the boats and abundant energy, the steps
// that read HP; `hit` learns what abundant energy costs.
float hp_shaped_attack(const player_data_& p, PlayerHit& hit) {
    // Both values are read before abundant energy is paid, so its cost does not influence this
    // hit's HP conditions.
    const float cur = p.playerCurHp, max = p.playerMaxhp;
    const int A =
        sat(static_cast<long long>(cut(p.playerAttack)) + cut(cur * pct(p.A_skill_900123_溢出之血)));

    // Burn the boats: the product comes first, then the division.
    const bool burn[3] = {p.A_skill_9004_破釜沉舟C, p.A_skill_9005_破釜沉舟B, p.A_skill_9006_破釜沉舟A};
    const float burn_pct[3] = {p.A_skill_9004_破釜沉舟C_pluspercent, p.A_skill_9005_破釜沉舟B_pluspercent,
                               p.A_skill_9006_破釜沉舟A_pluspercent};
    // The tiers add up, each computed from the same A, so owning several does not compound them.
    long long b = 0;
    for (int tier = 0; tier < 3; ++tier)
        if (cur <= kBurnBoatsHpShare[tier] * max && burn[tier])
            b += cut(static_cast<float>(A) * burn_pct[tier] / 100);
    const int A2 = sat(A + b);

    // Abundant energy: paid with HP while above half.
    long long e = 0;
    if (cur > kAbundantEnergyHpShare * max) {
        const bool energy[3] = {p.A_skill_9007_精力豐沛C, p.A_skill_9008_精力豐沛B, p.A_skill_9009_精力豐沛A};
        const float energy_pct[3] = {p.A_skill_9007_精力豐沛C_pluspercent,
                                     p.A_skill_9008_精力豐沛B_pluspercent,
                                     p.A_skill_9009_精力豐沛A_pluspercent};
        long long cost = 0;
        for (int tier = 0; tier < 3; ++tier)
            if (energy[tier]) {
                cost += cut(max * kAbundantEnergyCost[tier]);
                e += cut(static_cast<float>(A2) * energy_pct[tier] / 100);
            }
        // Set whenever HP is above the share, even if no tier is owned; the cost is then 0 and
        // hp_after equals the current HP.
        hit.pays_hp = true;
        hit.hp_after = cur - static_cast<float>(cost);
    }
    return static_cast<float>(sat(A2 + e));
}

// Blood battle grows with the HP lost before abundant energy's cost.
float with_blood_battle(const player_data_& p, float A3) {
    // Full HP gives 0 and lost HP raises the factor in proportion; the tiers weigh it once, twice
    // and three times. The division needs a maximum HP above zero.
    const float m = (1 - p.playerCurHp / p.playerMaxhp) * kBloodBattleScale;
    const float g = p.A_skill_9013_血戰C * whole(m * A3) + p.A_skill_9014_血戰B * whole(2 * m * A3) +
                    p.A_skill_9015_血戰A * whole(3 * m * A3);
    return g + A3;
}

// Lucky one: every attack makes later crits likelier.
void raise_lucky(const player_data_& p, PlayerHit& hit) {
    const float k = whole(p.playerLuk / kLuckStep);
    const float amount[3] = {p.A_skill_9067_幸運者_amount, p.A_skill_9068_幸運者_amount,
                             p.A_skill_9069_幸運者_amount};
    const float before[3] = {p.A_skill_9067_幸運者_加成, p.A_skill_9068_幸運者_加成,
                             p.A_skill_9069_幸運者_加成};
    // The cap limits the gain of one attack before `amount` scales it, not the total built up over
    // the battle.
    for (int tier = 0; tier < 3; ++tier)
        hit.lucky[tier] = before[tier] + amount[tier] * std::min(k * kLuckyRate[tier], kLuckyCap[tier]);
}

}  // namespace

// The caller supplies the roll, so the same inputs give the same hit.
PlayerHit compute_player_hit(const player_data_& p, const PlayerHitCounters& counters, int crit_roll) {
    PlayerHit hit;
    const float D1 = with_blood_battle(p, hp_shaped_attack(p, hit));
    const float D2 = D1 + whole(D1 * pct(p.A_skill_90161718_戰鬥狂));
    const float o = (p.A_skill_90192021_先手必勝bool && counters.attacks < kFirstStrikeAttacks + 1)
                        ? whole(pct(p.A_skill_90192021_先手必勝) * D2)
                        : 0.0f;
    const float D3 = (D2 + o) + whole((D2 + o) * pct(p.A_skill攻擊常駐加成率));
    const int q = cut(D3 * pct(p.A_skill_90313233_堅若磐石pluspercent));
    if (p.A_skill_90313233_堅若磐石pluspercent > 0) hit.firm_bonus = q;
    const float D4 = D3 + static_cast<float>(q);
    int u = 0;
    if (p.A_skill_90434446_吸收反擊_減傷加成攻擊 > 0 && counters.absorbed > 0) {
        // The stored absorption is turned into damage here, and spends_absorbed tells the caller
        // that it was used.
        u = cut(pct(p.A_skill_90434446_吸收反擊_減傷加成攻擊) * counters.absorbed);
        hit.spends_absorbed = true;
    }
    const float D5 = D4 + static_cast<float>(u);
    const float v = whole(D5 * pct(p.A_skill_90464748_星爆));
    // A streak of 0 also passes this test.
    const bool fifth = static_cast<long long>(counters.streak) % kDifferenceStrikeEvery == 0;
    const float w = fifth ? whole((D5 + v) * pct(p.A_skill_90495051_差額打擊)) : 0.0f;
    const float B = D5 + v + w;
    // The talent's share of speed is cut first and then used as a percentage: 50 with speed 30
    // gives 15, which adds 30 to a B of 200.
    const float t = whole(B * (whole(pct(p.A_skill_90525354_刺客天賦) * p.playerspeed_sp) / 100));

    // Weighing the odds never heals the enemy, and never stops a hit that would land.
    const float F = B + t;
    float damage = F - whole(F * pct(p.A_skill_90646566_利弊衡量_降低傷害));
    damage = std::max(damage, F >= 1 ? 1.0f : 0.0f);

    // Runs before the rate is summed, so this attack already profits from its own raise.
    raise_lucky(p, hit);
    const float rate = p.A_skill暴擊率常駐加成 + hit.lucky[0] + hit.lucky[1] + hit.lucky[2] + p.crit;
    // A roll equal to the rate is still critical.
    hit.critical = rate >= static_cast<float>(crit_roll);
    if (hit.critical) damage = whole(damage * pct(p.A_skill暴擊傷害常駐加成 + p.crit_damage));
    hit.damage = damage;
    return hit;
}

// Two straight lines that meet at the knee, then a constant: the first reaches kKneeReduction
// there, the second climbs to kCapReduction, and more defence adds nothing. The result is in
// percent.
float damage_reduction(float defense) {
    if (defense <= kDefenceKnee) return defense / kDefenceKnee * kKneeReduction;
    if (defense <= kDefenceCap)
        return (defense - kDefenceKnee) / (kDefenceCap - kDefenceKnee) * (kCapReduction - kKneeReduction) +
               kKneeReduction;
    return kCapReduction;
}

EnemyHit compute_enemy_hit(const player_data_& p, float enemy_attack) {
    EnemyHit hit;
    hit.raw = cut(enemy_attack);
    const float d = p.playerDef + p.playerDef * (p.A_skill_90404142_防護_防禦值提高比例 / 100);
    const float r = damage_reduction(d);
    // A raw attack of 200 with a reduction of 25 becomes 200 × 0.75 = 150, leaving 50 as absorbed.
    hit.damage = cut(static_cast<float>(hit.raw) * (r / (-100) + 1));
    // Without the skill `absorbed` stays empty, which enemyTurn tells apart from an absorbed
    // amount of 0.
    if (p.A_skill_90434446_吸收反擊_減傷加成攻擊 > 0)
        hit.absorbed = static_cast<float>(static_cast<long long>(hit.raw) - hit.damage);
    return hit;
}

// A thorns value of 25 against a raw attack of 200 sends back 50, whatever the defence let
// through.
int reflected_damage(const player_data_& p, int raw_attack) {
    return cut((p.A_skill_90373839_荊棘反彈數值 / 100) * static_cast<float>(raw_attack));
}

}  // namespace dawn::game
