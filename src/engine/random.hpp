// The game's one random generator. Every draw of the game goes through it.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace dawn {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

    void seed(std::uint64_t seed) {
        gen_.seed(seed);
        scripted_.clear();
    }

    // Uniform int in [a, b); a when b <= a.
    int range(int a, int b);
    // Uniform float in [a, b], both ends included.
    float range(float a, float b);
    // How a float draw maps its 24 random bits (0 to kTopBits) onto [a, b] when b > a: 0 gives
    // a, kTopBits gives b, and no rounding leaves the range.
    static constexpr std::uint32_t kTopBits = (1u << 24) - 1;
    static float from_bits(std::uint32_t bits, float a, float b);

    // Tests script the draws: each queued value is the result of the next draw (of either
    // kind) until the queue runs dry, after which the generator draws again.
    void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
    bool scripted_left() const { return !scripted_.empty(); }

  private:
    bool take_scripted(double& value);
    std::mt19937_64 gen_;
    std::deque<double> scripted_;
};

}  // namespace dawn
