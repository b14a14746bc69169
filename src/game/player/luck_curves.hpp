// Crit chance and experience bonus from luck, both in percent; continuous at 999 and 1999.
// Each curve is worked out in double and rounded to float once, so that luck 1500 gives the
// 74.549 % the panel shows (float steps would end one unit lower, at 74.548996).
#pragma once

namespace dawn::game {

inline float crit_from_luck(float luck) {
    double l = luck;
    if (l < 0) return 0;
    if (l > 1999) return 99;
    if (l <= 999) return static_cast<float>(l / 999 * 50);
    return static_cast<float>((l - 999) / 1000 * 49 + 50);
}

inline float exp_multiplier_from_luck(float luck) {
    double l = luck;
    if (l < 0) return 0;
    if (l > 1999) return 700;
    if (l <= 999) return static_cast<float>(l / 999 * 400);
    return static_cast<float>((l - 999) / 1000 * 300 + 400);
}

}  // namespace dawn::game
