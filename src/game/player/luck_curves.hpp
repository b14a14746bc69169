// Crit chance and experience bonus from luck, both in percent; continuous at 999 and 1999.
#pragma once

namespace dawn::game {

inline float crit_from_luck(float luck) {
    if (luck < 0) return 0;
    if (luck > 1999) return 99;
    if (luck <= 999) return luck / 999 * 50;
    return (luck - 999) / 1000 * 49 + 50;
}

inline float exp_multiplier_from_luck(float luck) {
    if (luck < 0) return 0;
    if (luck > 1999) return 700;
    if (luck <= 999) return luck / 999 * 400;
    return (luck - 999) / 1000 * 300 + 400;
}

}  // namespace dawn::game
