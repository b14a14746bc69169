// The effect sounds by id. The audio player's clips are indexed by these values and the
// synthesiser makes one clip for each; scene data and operations pass the plain id.
#pragma once

namespace dawn::game {

enum class SoundEffect : int {
    click = 0,           // a button
    count_tick = 1,      // a step of a count-up; a gacha draw
    confirm_chime = 2,   // a choice confirmed
    count_start = 3,     // the reward count-up begins
    menu_open = 4,       // a panel opens
    enemy_hit = 5,       // the player's blow lands on the enemy
    hurt = 6,            // the enemy's blow lands on the player
    enemy_defeated = 7,  // victory
    level_up = 8,
    result_done = 9,    // the run's result is counted up
    boss_intro = 10,    // a boss steps forward: its name plate
    boss_fanfare = 11,  // a boss beaten
    refused = 12,       // a control that cannot be used says why
    crit = 13,          // over the hit: a critical blow
    absorbed = 14,      // part of the enemy's blow taken into the absorbing store
    reflected = 15,     // thorns send a share of the blow back
    revival = 16,       // a revival skill brings the fallen player back
    gacha_I = 17,       // a card turns face up, by its tier from the most common to the rarest
    gacha_II = 18,
    gacha_C = 19,
    gacha_III = 20,
    gacha_B = 21,
    teleport = 22,        // the player steps through a teleport
    gate = 23,            // the player passes an exit gate
    region_arrival = 24,  // the first arrival in a region
    player_defeated = 25,
};

// One past the last effect: ids 0 to kEffectCount - 1 have a clip.
inline constexpr int kEffectCount = 26;

constexpr int sound_id(SoundEffect effect) { return static_cast<int>(effect); }

}  // namespace dawn::game
