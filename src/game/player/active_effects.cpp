/*
 * Turns the ids in the active slots into additions and flags on the player record. A constant
 * table maps ids to record fields through member pointers, and apply carries out one row, reading
 * the record's growth figures where the row depends on them. The blessing ids are handled in a
 * second pass, since their bonus depends on what the other slots hold. Everything is added onto
 * what the record already has, so a second call on the same record adds it all again; the effect
 * fields have to be reset before a recount.
 */
#include "game/player/active_effects.hpp"

#include <algorithm>

#include "engine/format.hpp"

namespace dawn::game {

namespace {

using P = player_data_;

constexpr ActiveEffect add(int id, float P::*field, float amount) { return {id, field, amount}; }
constexpr ActiveEffect add_and_set(int id, float P::*field, float amount, bool P::*flag) {
    return {id, field, amount, flag};
}
// The null field makes apply stop after setting the flag, so the zero amount is never used.
constexpr ActiveEffect set(int id, bool P::*flag) { return {id, nullptr, 0, flag}; }
constexpr ActiveEffect per_growth(int id, float P::*field, float amount, GrowthStat stat, float cap) {
    return {id, field, amount, nullptr, stat, cap};
}
// The none and 0 in the middle only fill the places of per_growth and cap, so the amount is added
// whole once the growth condition holds.
constexpr ActiveEffect low_growth(int id, float P::*field, float amount, GrowthStat stat) {
    return {id, field, amount, nullptr, GrowthStat::none, 0, stat};
}

constexpr GrowthStat kAtk = GrowthStat::attack, kDef = GrowthStat::defence, kSpd = GrowthStat::speed,
                     kLuk = GrowthStat::luck;

// Ids that share a field stack: 9001, 9002 and 9003 equipped together add 5 + 10 + 20 = 35. An id
// that raises two fields has two rows, as 9064 does. No row writes a growth field, so the order of
// the slots does not change what the growth rows read.
constexpr ActiveEffect kRows[] = {
    add(9001, &P::A_skill_900123_溢出之血, 5),
    add(9002, &P::A_skill_900123_溢出之血, 10),
    add(9003, &P::A_skill_900123_溢出之血, 20),
    add_and_set(9004, &P::A_skill_9004_破釜沉舟C_pluspercent, 50, &P::A_skill_9004_破釜沉舟C),
    add_and_set(9005, &P::A_skill_9005_破釜沉舟B_pluspercent, 50, &P::A_skill_9005_破釜沉舟B),
    add_and_set(9006, &P::A_skill_9006_破釜沉舟A_pluspercent, 50, &P::A_skill_9006_破釜沉舟A),
    add_and_set(9007, &P::A_skill_9007_精力豐沛C_pluspercent, 60, &P::A_skill_9007_精力豐沛C),
    add_and_set(9008, &P::A_skill_9008_精力豐沛B_pluspercent, 60, &P::A_skill_9008_精力豐沛B),
    add_and_set(9009, &P::A_skill_9009_精力豐沛A_pluspercent, 70, &P::A_skill_9009_精力豐沛A),
    set(9010, &P::A_skill_9010_復生C),
    set(9011, &P::A_skill_9011_復生B),
    set(9012, &P::A_skill_9012_復生A),
    add(9013, &P::A_skill_9013_血戰C, 1),
    add(9014, &P::A_skill_9014_血戰B, 1),
    add(9015, &P::A_skill_9015_血戰A, 1),
    add(9016, &P::A_skill_90161718_戰鬥狂, 20),
    add(9017, &P::A_skill_90161718_戰鬥狂, 30),
    add(9018, &P::A_skill_90161718_戰鬥狂, 40),
    add_and_set(9019, &P::A_skill_90192021_先手必勝, 50, &P::A_skill_90192021_先手必勝bool),
    add_and_set(9020, &P::A_skill_90192021_先手必勝, 100, &P::A_skill_90192021_先手必勝bool),
    add_and_set(9021, &P::A_skill_90192021_先手必勝, 200, &P::A_skill_90192021_先手必勝bool),
    per_growth(9022, &P::A_skill_9022_戰士成長C_增傷率, 10, kAtk, 100),
    per_growth(9023, &P::A_skill_9023_戰士成長B_增傷率, 15, kAtk, 150),
    per_growth(9024, &P::A_skill_9024_戰士成長A_增傷率, 20, kAtk, 200),
    low_growth(9025, &P::A_skill_90252627_鬥士奇才_增傷率, 50, kAtk),
    low_growth(9026, &P::A_skill_90252627_鬥士奇才_增傷率, 100, kAtk),
    low_growth(9027, &P::A_skill_90252627_鬥士奇才_增傷率, 150, kAtk),
    add(9031, &P::A_skill_90313233_堅若磐石pluspercent, 20),
    add(9032, &P::A_skill_90313233_堅若磐石pluspercent, 40),
    add(9033, &P::A_skill_90313233_堅若磐石pluspercent, 60),
    per_growth(9034, &P::A_skill_9034_盾兵成長C_增傷率, 5, kDef, 50),
    per_growth(9035, &P::A_skill_9035_盾兵成長B_增傷率, 7, kDef, 140),
    per_growth(9036, &P::A_skill_9036_盾兵成長A_增傷率, 10, kDef, 200),
    add(9037, &P::A_skill_90373839_荊棘反彈數值, 20),
    add(9038, &P::A_skill_90373839_荊棘反彈數值, 40),
    add(9039, &P::A_skill_90373839_荊棘反彈數值, 60),
    low_growth(9040, &P::A_skill_90404142_防護_防禦值提高比例, 50, kDef),
    low_growth(9041, &P::A_skill_90404142_防護_防禦值提高比例, 100, kDef),
    low_growth(9042, &P::A_skill_90404142_防護_防禦值提高比例, 150, kDef),
    add(9043, &P::A_skill_90434446_吸收反擊_減傷加成攻擊, 50),
    add(9044, &P::A_skill_90434446_吸收反擊_減傷加成攻擊, 80),
    add(9045, &P::A_skill_90434446_吸收反擊_減傷加成攻擊, 120),
    add(9046, &P::A_skill_90464748_星爆, 10),
    add(9047, &P::A_skill_90464748_星爆, 20),
    add(9048, &P::A_skill_90464748_星爆, 30),
    add(9049, &P::A_skill_90495051_差額打擊, 50),
    add(9050, &P::A_skill_90495051_差額打擊, 75),
    add(9051, &P::A_skill_90495051_差額打擊, 100),
    add(9052, &P::A_skill_90525354_刺客天賦, 20),
    add(9053, &P::A_skill_90525354_刺客天賦, 40),
    add(9054, &P::A_skill_90525354_刺客天賦, 60),
    per_growth(9055, &P::A_skill_9055_敏捷成長C_攻擊增傷, 5, kSpd, 50),
    per_growth(9056, &P::A_skill_9056_敏捷成長B_攻擊增傷, 7, kSpd, 140),
    per_growth(9057, &P::A_skill_9057_敏捷成長A_攻擊增傷, 10, kSpd, 200),
    low_growth(9058, &P::A_skill_90585960_額外祝福_敏捷額外提高比例, 20, kSpd),
    low_growth(9059, &P::A_skill_90585960_額外祝福_敏捷額外提高比例, 40, kSpd),
    low_growth(9060, &P::A_skill_90585960_額外祝福_敏捷額外提高比例, 80, kSpd),
    add(9061, &P::A_skill_90616263_傷口加深_暴擊傷害增加, 30),
    add(9062, &P::A_skill_90616263_傷口加深_暴擊傷害增加, 50),
    add(9063, &P::A_skill_90616263_傷口加深_暴擊傷害增加, 100),
    add(9064, &P::A_skill_90646566_利弊衡量_降低傷害, 20),
    add(9064, &P::A_skill_90646566_利弊衡量_增加暴擊傷害, 20),
    add(9065, &P::A_skill_90646566_利弊衡量_降低傷害, 20),
    add(9065, &P::A_skill_90646566_利弊衡量_增加暴擊傷害, 35),
    add(9066, &P::A_skill_90646566_利弊衡量_降低傷害, 10),
    add(9066, &P::A_skill_90646566_利弊衡量_增加暴擊傷害, 50),
    add(9067, &P::A_skill_9067_幸運者_amount, 1),
    add(9068, &P::A_skill_9068_幸運者_amount, 1),
    add(9069, &P::A_skill_9069_幸運者_amount, 1),
    per_growth(9070, &P::A_skill_9070_攻略成長C_暴擊傷害增加, 4, kLuk, 40),
    per_growth(9071, &P::A_skill_9071_攻略成長B_暴擊傷害增加, 4, kLuk, 60),
    per_growth(9072, &P::A_skill_9072_攻略成長A_暴擊傷害增加, 4, kLuk, 60),
    add(9073, &P::A_skill_90737475_刺客祝福_暴擊率增加, 2),
    add(9073, &P::A_skill_90737475_刺客祝福_暴擊傷害增加, 20),
    add(9074, &P::A_skill_90737475_刺客祝福_暴擊率增加, 8),
    add(9074, &P::A_skill_90737475_刺客祝福_暴擊傷害增加, 40),
    add(9075, &P::A_skill_90737475_刺客祝福_暴擊率增加, 15),
    add(9075, &P::A_skill_90737475_刺客祝福_暴擊傷害增加, 60),
};

// Blessing of the weak: each copy counts the other slots of the 9016-9030 families that hold
// a different id.
struct Blessing {
    int id;
    float base, per_slot;
};
// For example, slots 9029, 9016 and 9017 give 20 + 20 * 2 = 60. The blessings lie inside the
// counted range themselves, so 9028 counts as another slot for 9029.
constexpr Blessing kBlessings[] = {{9028, 15, 10}, {9029, 20, 20}, {9030, 30, 30}};
constexpr int kBlessingFamiliesFirst = 9016, kBlessingFamiliesLast = 9030;

// A stat's growth per level with its passive bonus.
struct Growth {
    float rate, bonus;
    // About ten times the growth: the single-precision sum, divided by 0.1 in double
    // precision and cut toward zero (0.2 + 0.5 gives 6).
    int tenths() const { return cut_to_int(static_cast<double>(rate + bonus) / 0.1); }
    // Strictly below: a growth of 1.5 with a bonus of 0.5 makes exactly 2 and no longer qualifies.
    bool below_two() const { return rate + bonus < 2; }
};

// Reads the record at the time of the call, so the growth rates and passive bonuses must already
// be in place.
Growth growth_of(const player_data_& p, GrowthStat stat) {
    switch (stat) {
        case GrowthStat::attack: return {p.Attack_growthRate, p.Atk_growth};
        case GrowthStat::defence: return {p.Def_growthRate, p.Def_growth};
        case GrowthStat::speed: return {p.Spd_growthRate, p.Spd_growth};
        case GrowthStat::luck: return {p.Luk_growthRate, p.Luk_growth};
        case GrowthStat::none: break;
    }
    // Zero growth would pass below_two, which is why apply tests for none before it asks.
    return {0, 0};
}

void apply(player_data_& p, const ActiveEffect& row) {
    // Tested first, so that a row whose condition fails touches neither the flag nor the field.
    if (row.below_two != GrowthStat::none && !growth_of(p, row.below_two).below_two()) return;
    // Setting the flag again for a second copy changes nothing, while the amount below is added
    // for each copy.
    if (row.flag) p.*row.flag = true;
    if (!row.field) return;
    float amount = row.amount;
    // The cap limits this one addition, not the field's total. With an attack growth of 1.2, id
    // 9022 gives 10 * 12 = 120, cut to 100, and two copies add 200. With a defence growth of 0.8,
    // id 9034 gives 5 * 8 = 40, under its cap of 50.
    if (row.per_growth != GrowthStat::none)
        amount = std::min(amount * static_cast<float>(growth_of(p, row.per_growth).tenths()), row.cap);
    p.*row.field += amount;
}

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const ActiveEffect> active_effects() { return kRows; }

void add_active_effects(player_data_& p, const std::vector<int>& slots) {
    // The scan goes on after a match, because stopping there would lose the second row of ids such
    // as 9064 or 9073. An id without a row, such as an unknown one, adds nothing.
    for (int id : slots)
        for (const ActiveEffect& row : kRows)
            if (row.id == id) apply(p, row);
    for (int id : slots)
        for (const Blessing& b : kBlessings) {
            if (id != b.id) continue;
            // Compares ids, not positions: a second copy of the same blessing is left out, but two
            // copies of some other id in the range count as two. Slots 9028, 9028, 9016, 9016 give
            // n = 2 for each blessing copy, so each adds 15 + 10 * 2 = 35, together 70.
            const auto n = std::count_if(slots.begin(), slots.end(), [&](int other) {
                return other >= kBlessingFamiliesFirst && other <= kBlessingFamiliesLast && other != id;
            });
            p.A_skill_90282930_弱者祝福增傷 += b.base + b.per_slot * static_cast<float>(n);
        }
}

}  // namespace dawn::game
