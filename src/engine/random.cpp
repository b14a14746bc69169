#include "engine/random.hpp"

#include <cmath>

namespace dawn {

bool Random::take_scripted(double& value) {
    if (scripted_.empty()) return false;
    value = scripted_.front();
    scripted_.pop_front();
    return true;
}

int Random::range(int a, int b) {
    if (double v; take_scripted(v)) return static_cast<int>(v);
    if (b <= a) return a;
    // Widen so that b - 1 never overflows.
    std::uniform_int_distribution<long long> dist(a, static_cast<long long>(b) - 1);
    return static_cast<int>(dist(gen_));
}

float Random::range(float a, float b) {
    if (double v; take_scripted(v)) return static_cast<float>(v);
    if (b <= a) return a;
    // 24 random bits mapped onto [0, 1] inclusive, so both ends can be drawn.
    std::uint64_t bits = gen_() >> 40;
    float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    float v = a + (b - a) * t;
    return std::fmin(std::fmax(v, a), b);
}

}  // namespace dawn
