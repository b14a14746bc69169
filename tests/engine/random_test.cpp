#include "engine/random.hpp"

#include <gtest/gtest.h>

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

TEST(Random, FloatDrawIsClosedAndReachesBothEnds) {
    Random r(11);
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        float v = r.range(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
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
