// The damage of a hit in either direction as pure functions of the player's stats and effect
// values, the battle's counters and the draws. The battle controller calls them and keeps the
// sequences, numbers on screen, sounds and log lines (game_manager_attack.cpp,
// game_manager_enemy_attack.cpp); tests call them without a scene.
#pragma once

#include <optional>

namespace dawn::game {

class player_data_;

// --- thresholds and costs of the player's attack steps

// Burn the boats, tiers C, B, A: applies while HP is at or below this share of the maximum.
inline constexpr float kBurnBoatsHpShare[3] = {0.5f, 0.65f, 0.9f};
// Abundant energy: applies while HP is above this share of the maximum, and costs these
// shares of the maximum HP for tiers C, B, A.
inline constexpr float kAbundantEnergyHpShare = 0.5f;
inline constexpr float kAbundantEnergyCost[3] = {0.1f, 0.08f, 0.05f};
// Blood battle: the bonus per share of HP lost, for each tier step.
inline constexpr float kBloodBattleScale = 0.99f;
// First strike wins: the first attacks of a battle it raises.
inline constexpr float kFirstStrikeAttacks = 3;
// Difference strike: every this many consecutive attacks.
inline constexpr long long kDifferenceStrikeEvery = 5;
// Lucky one: luck counts in steps of this much; each attack adds per step and copy the
// tier's rate, at most its cap (critical-rate points).
inline constexpr float kLuckStep = 10;
inline constexpr float kLuckyRate[3] = {0.5f, 1, 1.5f};
inline constexpr float kLuckyCap[3] = {10, 10, 15};
// The critical roll draws an integer in [0, kCritRollRange).
inline constexpr int kCritRollRange = 100;

// --- the enemy's hit

// Reduction percent of defence: 0 to 70 % at kDefenceKnee, up to 85 % at kDefenceCap, then flat.
inline constexpr float kDefenceKnee = 999, kDefenceCap = 1999;
inline constexpr float kKneeReduction = 70, kCapReduction = 85;
// Revival, tiers A, B, C (strongest first): the share of the maximum HP restored.
inline constexpr float kRevivalHpShare[3] = {1, 0.75f, 0.5f};

// The battle controller's counters as a player attack reads them, after it counted itself:
// the first attack of a battle has attacks 1 and streak 1.
struct PlayerHitCounters {
    float attacks = 1;   // battle_playeratk_count
    float streak = 1;    // playercombo
    float absorbed = 0;  // skill43_吸收減傷值, the damage the defence absorbed so far
};

struct PlayerHit {
    float damage = 0;  // the HP the enemy loses (cut to int) and the number shown
    bool critical = false;
    // Abundant energy's condition held: HP becomes `hp_after` and its display is redrawn
    // (also when no tier is equipped and nothing is paid).
    bool pays_hp = false;
    float hp_after = 0;
    bool spends_absorbed = false;   // absorb and counter used the store: it is emptied
    std::optional<int> firm_bonus;  // firm as a rock's bonus, logged when it is equipped
    float lucky[3] = {};            // the three lucky-one accumulators after this attack
};

// One player attack. `crit_roll` is the draw in [0, kCritRollRange).
PlayerHit compute_player_hit(const player_data_& p, const PlayerHitCounters& counters, int crit_roll);

float damage_reduction(float defense);

struct EnemyHit {
    int raw = 0;     // the enemy's attack cut to int, before the defence
    int damage = 0;  // what reaches the player
    // With absorb and counter equipped, what the defence took off, added to the store.
    std::optional<float> absorbed;
};

EnemyHit compute_enemy_hit(const player_data_& p, float enemy_attack);

// Thorns: the share of the enemy's raw attack sent back (0 without thorns).
int reflected_damage(const player_data_& p, int raw_attack);

}  // namespace dawn::game
