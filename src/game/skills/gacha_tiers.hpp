// The gacha's odds: which tier a draw's rolls give. Every roll is a whole number in
// [0, kGachaRollRange); each band's top is the highest roll that still gives its tier.
#pragma once

namespace dawn::game {

inline constexpr int kGachaRollRange = 100;
// The single draw: a roll up to this gives a tier-C active (5 %), above it a tier-I passive.
inline constexpr int kSingleActiveTop = 4;
// The ten-draw's first roll: up to this an active result (10 %), above it a passive one.
inline constexpr int kTenActiveTop = 9;
// The ten-draw's second roll for a passive: up to 84 tier I (85 %), up to 95 tier II (11 %),
// above it tier III (4 %).
inline constexpr int kTenPassiveITop = 84;
inline constexpr int kTenPassiveIITop = 95;
// The ten-draw's second roll for an active: up to 89 tier C (90 %), above it tier B (10 %).
inline constexpr int kTenActiveCTop = 89;

// What a draw can give, from the most common to the rarest; the value is the result's rank.
enum class GachaTier { passive_I, passive_II, active_C, passive_III, active_B };

constexpr bool is_passive(GachaTier tier) {
    return tier == GachaTier::passive_I || tier == GachaTier::passive_II || tier == GachaTier::passive_III;
}

constexpr GachaTier single_draw_tier(int roll) {
    return roll > kSingleActiveTop ? GachaTier::passive_I : GachaTier::active_C;
}

constexpr GachaTier ten_draw_tier(int kind_roll, int tier_roll) {
    if (kind_roll <= kTenActiveTop)
        return tier_roll <= kTenActiveCTop ? GachaTier::active_C : GachaTier::active_B;
    if (tier_roll <= kTenPassiveITop) return GachaTier::passive_I;
    return tier_roll <= kTenPassiveIITop ? GachaTier::passive_II : GachaTier::passive_III;
}

}  // namespace dawn::game
