#include "engine/random.hpp"

#include <cmath>
#include <sstream>

namespace dawn {

namespace {

// The 128-bit product of x and y: returns its low word and sets high to its high word.
std::uint64_t multiply_wide(std::uint64_t x, std::uint64_t y, std::uint64_t& high) {
    const std::uint64_t x_lo = x & 0xffffffffu, x_hi = x >> 32, y_lo = y & 0xffffffffu, y_hi = y >> 32;
    const std::uint64_t lo_lo = x_lo * y_lo, hi_lo = x_hi * y_lo, lo_hi = x_lo * y_hi, hi_hi = x_hi * y_hi;
    const std::uint64_t middle = (lo_lo >> 32) + (hi_lo & 0xffffffffu) + lo_hi;
    high = hi_hi + (hi_lo >> 32) + (middle >> 32);
    return (middle << 32) | (lo_lo & 0xffffffffu);
}

}  // namespace

void Random::script(std::initializer_list<double> values) {
    for (double v : values) scripted_.push_back({v, false, 0, 0});
}

void Random::script_in(int a, int b, std::initializer_list<double> values) {
    for (double v : values) scripted_.push_back({v, true, a, b});
}

bool Random::take_scripted(double& value, bool whole, double a, double b) {
    if (scripted_.empty()) return false;
    const Scripted s = scripted_.front();
    scripted_.pop_front();
    value = s.value;
    if (!s.checked) return true;
    std::ostringstream miss;
    if (!whole || a != s.a || b != s.b) {
        miss << "the draw scripted as " << s.value << " asked for ";
        if (!whole) miss << "a float in ";
        miss << "[" << a << ", " << b << (whole ? ")" : "]") << ", not [" << s.a << ", " << s.b << ")";
    } else if (s.value < s.a || s.value >= s.b) {
        miss << "the script gave " << s.value << " to a draw in [" << s.a << ", " << s.b << ")";
    }
    if (miss.tellp() == 0) return true;
    if (!range_misses_.empty()) range_misses_ += '\n';
    range_misses_ += miss.str();
    return true;
}

int Random::range(int a, int b) {
    if (double v; take_scripted(v, true, a, b)) return static_cast<int>(v);
    if (b <= a) return a;
    // The span b - a fits in 32 bits, so the draw is one 64-bit word scaled onto it, with the
    // rare biased words drawn again (Lemire's method, the mapping libstdc++'s distribution uses).
    // Written out, because each standard library maps bits to a range its own way and a seeded
    // battle must play the same on every target.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<long long>(b) - a);
    std::uint64_t high = 0;
    std::uint64_t low = multiply_wide(gen_(), span, high);
    if (low < span) {
        const std::uint64_t threshold = (0 - span) % span;
        while (low < threshold) low = multiply_wide(gen_(), span, high);
    }
    return static_cast<int>(a + static_cast<long long>(high));
}

float Random::range(float a, float b) {
    if (double v; take_scripted(v, false, a, b)) return static_cast<float>(v);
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
