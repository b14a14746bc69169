// The game's one random generator. Every draw of the game goes through it.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>

namespace dawn {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : gen_(seed) {}

    void seed(std::uint64_t seed) {
        gen_.seed(seed);
        scripted_.clear();
        range_misses_.clear();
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
    void script(std::initializer_list<double> values);
    // The same for whole-number draws that must ask for [a, b): a draw that takes one of these
    // values while asking for another range (or a float), or a value outside [a, b), is noted
    // in range_misses(), so a narrowed or widened roll fails the test that states its range.
    void script_in(int a, int b, std::initializer_list<double> values);
    bool scripted_left() const { return !scripted_.empty(); }
    // What scripted draws asked for against what the script said, one line each; empty when
    // every draw asked for its stated range.
    const std::string& range_misses() const { return range_misses_; }

  private:
    struct Scripted {
        double value;
        bool checked;  // the range below is the one the draw must ask for
        int a, b;
    };
    // `whole` is false for a float draw; a and b are its range either way.
    bool take_scripted(double& value, bool whole, double a, double b);
    std::mt19937_64 gen_;
    std::deque<Scripted> scripted_;
    std::string range_misses_;
};

}  // namespace dawn
