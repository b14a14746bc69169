// What an equipped passive skill adds: ids 1-85 form 17 families of five tiers, each family
// raising one stat field.
#pragma once

#include <optional>

namespace dawn::game {

enum class PassiveField {
    Exp_rate,
    Gold_rate,
    Hp_rate_percent,
    Atk_rate_percent,
    Def_rate_percent,
    Spd_rate_percent,
    Luk_rate_percent,
    Hp_rate,
    Atk_rate,
    Def_rate,
    Spd_rate,
    Luk_rate,
    Hp_growth,
    Atk_growth,
    Def_growth,
    Spd_growth,
    Luk_growth,
};

inline constexpr int kPassiveFamilies = 17;
inline constexpr int kPassiveTiers = 5;

// Tier values per family, in the order of PassiveField.
inline constexpr float kPassiveBonus[kPassiveFamilies][kPassiveTiers] = {
    {100, 200, 500, 1000, 5000},    // Exp_rate
    {10, 20, 30, 50, 100},          // Gold_rate
    {20, 50, 100, 200, 400},        // Hp_rate_percent
    {20, 50, 100, 200, 400},        // Atk_rate_percent
    {20, 50, 100, 200, 400},        // Def_rate_percent
    {20, 50, 100, 200, 400},        // Spd_rate_percent
    {20, 50, 100, 200, 400},        // Luk_rate_percent
    {100, 300, 800, 1000, 3000},    // Hp_rate
    {20, 50, 100, 250, 1000},       // Atk_rate
    {20, 50, 100, 250, 1000},       // Def_rate
    {20, 50, 100, 250, 1000},       // Spd_rate
    {20, 50, 100, 250, 1000},       // Luk_rate
    {0.5f, 1, 2, 5, 10},            // Hp_growth
    {0.25f, 0.5f, 0.85f, 1.5f, 3},  // Atk_growth
    {0.25f, 0.5f, 0.85f, 1.5f, 3},  // Def_growth
    {0.25f, 0.5f, 0.85f, 1.5f, 3},  // Spd_growth
    {0.25f, 0.5f, 0.85f, 1.5f, 3},  // Luk_growth
};

struct PassiveBonus {
    PassiveField field;
    float value;
};

// The bonus of a passive skill id; none for 0, active ids and ids past the table.
inline std::optional<PassiveBonus> passive_bonus(int id) {
    if (id < 1 || id > kPassiveFamilies * kPassiveTiers) return std::nullopt;
    int family = (id - 1) / kPassiveTiers;
    return PassiveBonus{static_cast<PassiveField>(family), kPassiveBonus[family][(id - 1) % kPassiveTiers]};
}

// Adds the bonus of every passive id among `slots` to the same-named fields of `target`
// (player_data_ and pdata_startscene both carry the seventeen fields).
template <class Target, class Slots>
void add_passive_bonuses(Target& t, const Slots& slots) {
    float* fields[] = {&t.Exp_rate,         &t.Gold_rate,        &t.Hp_rate_percent,  &t.Atk_rate_percent,
                       &t.Def_rate_percent, &t.Spd_rate_percent, &t.Luk_rate_percent, &t.Hp_rate,
                       &t.Atk_rate,         &t.Def_rate,         &t.Spd_rate,         &t.Luk_rate,
                       &t.Hp_growth,        &t.Atk_growth,       &t.Def_growth,       &t.Spd_growth,
                       &t.Luk_growth};
    for (int id : slots)
        if (auto bonus = passive_bonus(id)) *fields[static_cast<int>(bonus->field)] += bonus->value;
}

}  // namespace dawn::game
