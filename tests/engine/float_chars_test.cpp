/*
 * Holds two ways of writing numbers as text, and two ways of reading them back, against each
 * other. Writing is compared over a large set of sample values in both forms and for both
 * floating-point types, reading over a short list of valid, extreme and malformed texts.
 */
#include "engine/float_chars.hpp"

#include <gtest/gtest.h>

#include <charconv>  // __cpp_lib_to_chars
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace dawn;

namespace {

template <class T>
std::vector<T> sample_values() {
    // 16777217 is 2 to the 24th plus 1: a double holds it, but as a float it becomes 16777216.
    const double fixed[] = {
        0,        -0.0,      1,         -1,      0.1f,       0.85f,           1.2f,  74.549f, 103,
        1e20f,    1e-10f,    123456792, 3.4e38f, 1e-45f,     1.17549435e-38f, 0.5,   2.675,   16777216,
        16777217, 99999.99f, 1e7,       1e16,    12345.678f, 2.675,           1e300, 5e-324};
    std::vector<T> values;
    for (double v : fixed) values.push_back(static_cast<T>(v));
    for (int e = -40; e <= 40; ++e) {
        values.push_back(static_cast<T>(std::ldexp(1.0, e)));
        values.push_back(static_cast<T>(std::pow(10.0, e / 2)));
    }
    std::mt19937 gen(5);
    std::uniform_real_distribution<double> magnitude(-12, 12);
    for (int i = 0; i < 1500; ++i) {
        values.push_back(static_cast<T>(std::pow(10.0, magnitude(gen))));  // typical game values
        auto bits = static_cast<std::uint32_t>(gen());                     // mt19937 draws 32 bits
        float any;
        std::memcpy(&any, &bits, sizeof any);  // every float pattern, subnormals included
        if (std::isfinite(any)) values.push_back(static_cast<T>(any));
        // The cast to int comes before the subtraction, so the result can go negative instead of
        // wrapping. Divided by 100 it gives two-decimal values from -10000 to 9999.99.
        values.push_back(static_cast<T>(static_cast<int>(gen() % 2000000) - 1000000) / 100);
    }
    return values;
}

template <class T>
void expect_library_text(FloatForm form) {
    int wrong = 0;
    for (T v : sample_values<T>()) {
        // Natively float_chars is the library's to_chars: the reference.
        const std::string want = float_chars(v, form), got = printf_float_chars(v, form);
        // wrong goes up for each mismatch, but only the first ten are printed.
        if (got != want && ++wrong <= 10) ADD_FAILURE() << want << " written as " << got;
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace

// The WebAssembly build writes numbers without the library's to_chars: its texts must be the
// same characters the native build shows, in both forms, for floats and doubles.
TEST(FloatChars, PrintfTextEqualsTheLibrarys) {
#if !defined(__cpp_lib_to_chars)
    GTEST_SKIP() << "this library has no floating-point to_chars to compare with";
#endif
    expect_library_text<float>(FloatForm::shortest);
    expect_library_text<float>(FloatForm::fixed);
    expect_library_text<double>(FloatForm::shortest);
    expect_library_text<double>(FloatForm::fixed);
}

TEST(FloatChars, StrtodReadingEqualsFromChars) {
    const char* texts[] = {"0",        "-0",     "1.5",  ".5",    "-2.25e3", "1e400", "-1e400", "1e-400",
                           "4.9e-324", "2e-310", "1e",   "1.2.3", "",        "+1",    " 1",     "0x10",
                           "inf",      "nan",    "1e+5", "-",     "5.",      "00012", "1E-3",   "12abc"};
    // strtod by itself skips leading blanks and accepts a plus sign and 0x hex, which from_chars
    // does not, so "+1", " 1" and "0x10" are among the texts.
    for (const char* t : texts) {
        double a = 7, b = 7;
        std::errc want = read_double(t, a), got = strtod_read_double(t, b);
        EXPECT_EQ(got, want) << '"' << t << '"';
        if (want == std::errc()) {
            EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b))) << t;
        }
    }
}
