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
    return from_bits(static_cast<std::uint32_t>(gen_() >> 40), a, b);
}

float Random::from_bits(std::uint32_t bits, float a, float b) {
    // 24 bits onto [0, 1] inclusive, so both ends can be drawn; a float holds each exactly.
    // a + (b - a) can round short of b, so the top is b itself.
    if (bits >= kTopBits) return b;
    float t = static_cast<float>(bits) / static_cast<float>(kTopBits);
    float v = a + (b - a) * t;
    return std::fmin(std::fmax(v, a), b);
}

}  // namespace dawn
