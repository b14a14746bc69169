/*
 * Pins the exact text and numbers that the engine's formatting, placeholder, truncation and
 * parsing functions return. The tests share no state, so they can run in any order. Tables of
 * inputs feed one loop body, and each check there streams its input so that a failure names the
 * row.
 */
#include "engine/format.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using namespace dawn;

TEST(Format, FloatTextIsShortestSinglePrecision) {
    struct Case {
        float value;
        const char* text;
    };
    for (Case c :
         {Case{103.0f, "103"}, Case{1.2f, "1.2"}, Case{0.85f, "0.85"}, Case{74.549f, "74.549"},
          Case{0.2f + 0.5f, "0.7"}, Case{-3.5f, "-3.5"}, Case{-0.0f, "0"}, Case{16777216.0f, "16777216"}}) {
        EXPECT_EQ(float_text(c.value), c.text) << c.value;
    }
}

TEST(Format, PositionalPlaceholders) {
    EXPECT_EQ(fill_args("{0}/{1}", int_text(120), int_text(120)), "120/120");
    EXPECT_EQ(fill_args("{1} before {0}, {0} again", "a", "b"), "b before a, a again");
    // An index with no argument behind it, like a name that is no number, stays in the text as
    // written.
    EXPECT_EQ(fill_args("{2} and {x} stay", "a"), "{2} and {x} stay");
}

TEST(Format, ZeroHashHashPattern) {
    struct Case {
        double value;
        const char* text;
    };
    // Halves round away from zero by their decimal digits: the double nearest 1.005 lies slightly
    // below it, yet -1.005 must give -1.01. A result that rounds to zero loses its sign.
    for (Case c : {Case{12.5, "12.5"}, Case{3.333, "3.33"}, Case{20.00, "20"}, Case{0.005, "0.01"},
                   Case{0.004, "0"}, Case{-1.005, "-1.01"}, Case{0.999, "1"}, Case{99.995, "100"},
                   Case{0.5, "0.5"}, Case{static_cast<double>(3.333f), "3.33"}, Case{-0.001, "0"}}) {
        EXPECT_EQ(format_0_00(c.value), c.text) << c.value;
    }
}

TEST(Format, CutToIntTruncatesAndSaturates) {
    struct Case {
        double value;
        int cut;
    };
    for (Case c : {Case{2.9, 2}, Case{-2.9, -2}, Case{1e20, INT_MAX}, Case{-1e20, INT_MIN}, Case{NAN, 0},
                   Case{INFINITY, INT_MAX}, Case{2147483647.0, INT_MAX}, Case{-0.5, 0}}) {
        EXPECT_EQ(cut_to_int(c.value), c.cut) << c.value;
        // As a float, 2147483647 becomes 2147483648, one past INT_MAX, so this row must saturate
        // too.
        EXPECT_EQ(cut_to_int(static_cast<float>(c.value)), c.cut) << c.value;
    }
}

TEST(Format, ParseDecimalAcceptsOnlyWholeNumbers) {
    double v = 0;
    EXPECT_TRUE(parse_decimal("12", v));
    EXPECT_EQ(v, 12);
    EXPECT_TRUE(parse_decimal(" -12.7 ", v));
    EXPECT_EQ(v, -12.7);
    EXPECT_TRUE(parse_decimal("1e3", v));
    EXPECT_EQ(v, 1000);
    EXPECT_TRUE(parse_decimal("1e-400", v));
    EXPECT_EQ(v, 0) << "too small is zero, not infinity";
    EXPECT_TRUE(parse_decimal("-1e400", v));
    EXPECT_EQ(v, -HUGE_VAL);
    // strtod would take "nan", "inf" and "0x10", so a parser built on it has to refuse them
    // itself.
    for (const char* bad : {"", "abc", "12abc", "nan", "inf", "1.2.3", "--1", " ", "+-5", "0x10"})
        EXPECT_FALSE(parse_decimal(bad, v)) << bad;
}
