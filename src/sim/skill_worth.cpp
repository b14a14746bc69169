#include "sim/skill_worth.hpp"

#include <cmath>

#include "game/common/skill_ids.hpp"
#include "game/player/class_table.hpp"
#include "game/player/luck_curves.hpp"
#include "game/skills/passive_bonus.hpp"

namespace dawn::sim {

namespace {

constexpr double kCritShare = 0.5;  // a crit hits for 150 %: a crit point is half a point of attack

// The passive fields of a set of slots, by the same rule the battle adds them.
struct Bonuses {
    float Exp_rate = 0, Gold_rate = 0, Hp_rate_percent = 0, Atk_rate_percent = 0, Def_rate_percent = 0,
          Spd_rate_percent = 0, Luk_rate_percent = 0, Hp_rate = 0, Atk_rate = 0, Def_rate = 0, Spd_rate = 0,
          Luk_rate = 0, Hp_growth = 0, Atk_growth = 0, Def_growth = 0, Spd_growth = 0, Luk_growth = 0;
};

struct Standing {
    double strength;  // the mean fighting stat, crit included
    double exp_rate;  // percent
    double point_rate;
};

// base = (growth + bonus) x level + origin; raised by the flat bonus, then by the percentage
// (the stat rule, in double: only shares are wanted here).
double stat(double growth, double growth_bonus, int level, double origin, double flat, double percent) {
    const double raised = flat + (growth + growth_bonus) * level + origin;
    return raised + percent * raised / 100;
}

Standing standing_of(const std::vector<int>& slots, int cls, int level) {
    Bonuses b;
    game::add_passive_bonuses(b, slots);
    const game::ClassGrowth& g = game::kClassTable[cls];
    const double hp = stat(g.hp, b.Hp_growth, level, 100, b.Hp_rate, b.Hp_rate_percent);
    const double atk = stat(g.attack, b.Atk_growth, level, 10, b.Atk_rate, b.Atk_rate_percent);
    const double def = stat(g.def, b.Def_growth, level, 10, b.Def_rate, b.Def_rate_percent);
    const double spd = stat(g.speed, b.Spd_growth, level, 10, b.Spd_rate, b.Spd_rate_percent);
    const double luck = stat(g.luck, b.Luk_growth, level, 5, b.Luk_rate, b.Luk_rate_percent);
    const double crit = game::crit_from_luck(float(luck));
    // Each stat counts by its share of its own base at that level: the mean of four products.
    const double hp0 = stat(g.hp, 0, level, 100, 0, 0), atk0 = stat(g.attack, 0, level, 10, 0, 0);
    const double def0 = stat(g.def, 0, level, 10, 0, 0), spd0 = stat(g.speed, 0, level, 10, 0, 0);
    const double strength =
        (hp / hp0 + atk / atk0 * (1 + kCritShare * crit / 100) + def / def0 + spd / spd0) / 4;
    return {strength, g.exp_rate + b.Exp_rate + game::exp_multiplier_from_luck(float(luck)),
            100 + b.Gold_rate};
}

}  // namespace

double skill_worth(int id, double standing, int cls, int level, const std::vector<int>& chosen) {
    if (id == 0) return 0;
    if (game::is_active_skill_id(id)) return kActiveWorth * standing;
    if (cls < 0 || cls > 5) return 0;
    std::vector<int> with = chosen;
    with.push_back(id);
    const Standing a = standing_of(chosen, cls, level), b = standing_of(with, cls, level);
    const double levels = std::sqrt(b.exp_rate / a.exp_rate);  // levels, and so stats and reward
    return levels * (b.strength / a.strength) * (b.point_rate / a.point_rate) - 1;
}

}  // namespace dawn::sim
