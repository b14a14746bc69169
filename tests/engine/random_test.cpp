#include "engine/random.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace dawn;

TEST(Random, IntDrawIsHalfOpenAndEmptyRangeYieldsLowerEnd) {
    Random r(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 2), 5);
    EXPECT_EQ(r.range(INT_MIN, INT_MIN + 1), INT_MIN);
}

// The mapping itself at its extremes: the lowest bits give a, the highest exactly b, and
// ranges whose arithmetic rounds outwards still stay inside.
TEST(Random, FloatDrawIsClosedAtBothEnds) {
    struct Case {
        float a, b;
    };
    for (Case c : {Case{0, 1}, Case{-1, 1}, Case{0.1f, 0.7f}, Case{-3.3f, 1e7f}, Case{1e-7f, 2e-7f},
                   Case{-3e38f, 3e38f}}) {
        SCOPED_TRACE(testing::Message() << c.a << " to " << c.b);
        EXPECT_EQ(Random::from_bits(0, c.a, c.b), c.a);
        EXPECT_EQ(Random::from_bits(Random::kTopBits, c.a, c.b), c.b);
        for (std::uint32_t bits : {1u, Random::kTopBits / 2, Random::kTopBits - 1}) {
            float v = Random::from_bits(bits, c.a, c.b);
            EXPECT_GE(v, c.a) << bits;
            EXPECT_LE(v, c.b) << bits;
        }
    }
    EXPECT_LT(Random::from_bits(Random::kTopBits - 1, 0, 1), 1.0f) << "only the top bits reach b";
    Random r(11);
    for (int i = 0; i < 1000; ++i) {
        float v = r.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SeedRepeatsAndScriptOverrides) {
    Random a(42), b(42);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.range(0, 1000), b.range(0, 1000));
    a.script({3, 0.25});
    EXPECT_EQ(a.range(0, 100), 3);
    EXPECT_EQ(a.range(0.0f, 1.0f), 0.25f);
    EXPECT_FALSE(a.scripted_left());
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000)) << "after the script the generator goes on";
}

// The draws a seed gives are part of the game: the golden battle logs hold them. Each standard
// library maps generator bits to a range its own way, so the engine maps them itself; these
// values are what every target must draw.
TEST(Random, SeededDrawsAreTheSameOnEveryTarget) {
    Random r(20260101);
    struct Draw {
        int a, b, value;
    };
    const Draw draws[] = {{0, 3, 0}, {0, 101, 33},        {-50, 51, 32},
                          {1, 8, 6}, {0, 1000001, 97912}, {INT_MIN, INT_MAX, 382237035},
                          {0, 4, 1}, {-7, -2, -3}};
    for (const auto& d : draws) EXPECT_EQ(r.range(d.a, d.b), d.value) << "[" << d.a << ", " << d.b << ")";
    for (int expected : {81, 55, 64, 44, 84, 50}) EXPECT_EQ(r.range(0, 100), expected);
    EXPECT_FLOAT_EQ(r.range(0.0f, 10.0f), 2.4473598f);
}

// A test states the range each scripted draw must ask for; any other range, a float draw or a
// value the range cannot give is noted, so a narrowed roll cannot pass on a scripted value.
TEST(Random, AScriptedDrawNotesARangeOtherThanTheOneStated) {
    Random r;
    r.script_in(0, 101, {100, 0});
    EXPECT_EQ(r.range(0, 101), 100);
    EXPECT_EQ(r.range(0, 101), 0);
    EXPECT_EQ(r.range_misses(), "");
    struct Case {
        const char* what;
        int a, b;
        double value;
        std::function<void(Random&)> draw;
        const char* miss;
    };
    const Case cases[] = {
        {"narrowed", 0, 100, 50, [](Random& g) { g.range(0, 99); },
         "the draw scripted as 50 asked for [0, 99), not [0, 100)"},
        {"shifted", 0, 100, 50, [](Random& g) { g.range(1, 101); },
         "the draw scripted as 50 asked for [1, 101), not [0, 100)"},
        {"a float draw", 0, 2, 1, [](Random& g) { g.range(0.0f, 2.0f); },
         "the draw scripted as 1 asked for a float in [0, 2], not [0, 2)"},
        {"a value the range cannot give", 0, 100, 100, [](Random& g) { g.range(0, 100); },
         "the script gave 100 to a draw in [0, 100)"},
    };
    for (const Case& c : cases) {
        Random g;
        g.script_in(c.a, c.b, {c.value});
        c.draw(g);
        EXPECT_EQ(g.range_misses(), c.miss) << c.what;
        EXPECT_FALSE(g.scripted_left()) << c.what;
    }
    Random plain;
    plain.script({500});
    EXPECT_EQ(plain.range(0, 3), 500) << "a plain scripted value checks nothing";
    EXPECT_EQ(plain.range_misses(), "");
}
