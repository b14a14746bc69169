// Crit chance and experience bonus from luck, both in percent; continuous at 999 and 1999.
// Each curve is worked out in double and rounded to float once, so that luck 1500 gives the
// 74.549 % the panel shows (float steps would end one unit lower, at 74.548996).
#pragma once

namespace dawn::game {

// Rises linearly from 0 to `mid` at luck 999, then to `top` at luck 1999, and stays there.
inline float luck_curve(float luck, double mid, double top) {
    double l = luck;
    if (l < 0) return 0;
    if (l > 1999) return static_cast<float>(top);
    if (l <= 999) return static_cast<float>(l / 999 * mid);
    return static_cast<float>((l - 999) / 1000 * (top - mid) + mid);
}

inline float crit_from_luck(float luck) { return luck_curve(luck, 50, 99); }
inline float exp_multiplier_from_luck(float luck) { return luck_curve(luck, 400, 700); }

}  // namespace dawn::game
