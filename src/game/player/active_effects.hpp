// What an equipped active skill adds to the player's effect fields: a table of rows (id,
// field, amount, flag), applied once per equipped copy, as the passive bonuses are.
#pragma once

#include <span>
#include <vector>

#include "game/player/player_data_.hpp"

namespace dawn::game {

// A stat whose growth per level a row reads.
enum class GrowthStat { none, attack, defence, speed, luck };

struct ActiveEffect {
    int id = 0;
    float player_data_::*field = nullptr;  // raised by the amount
    float amount = 0;
    bool player_data_::*flag = nullptr;  // set
    // With a stat here the amount is per tenth of that stat's growth per level (class and
    // passive growth together), up to `cap` for each copy.
    GrowthStat per_growth = GrowthStat::none;
    float cap = 0;
    // With a stat here the row applies only while that stat's growth per level is below 2.
    GrowthStat below_two = GrowthStat::none;
};

// Every row, by id; an id may have several rows, and 9028-9030 (blessing of the weak) have
// none: their bonus counts the other slots (add_active_effects).
std::span<const ActiveEffect> active_effects();

// Adds the effects of every active id among `slots` to `p`, after the passive bonuses (the
// growth rows read the growth they give).
void add_active_effects(player_data_& p, const std::vector<int>& slots);

}  // namespace dawn::game
