/*
 * Checks how measured figures are judged against bands, printed and summed up. Expected lines and
 * verdicts stand in tables, so a new case is one more row. The report test goes through print(),
 * which catches in memory what print_bands writes to a FILE*, while the line, median and stretch
 * tests compare returned values directly.
 */
#include "sim/band_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace dawn::sim {
namespace {

// What print_bands wrote, through a temporary file as a FILE* report goes.
struct Printed {
    // Starts at a value no case below expects, so it can't pass for an exit code of 0 or 1.
    int code = -1;
    std::string text;
};
Printed print(const std::vector<Band>& bands) {
    std::FILE* f = std::tmpfile();
    Printed p;
    p.code = print_bands(bands, f);
    // The stream was just written: C asks for a repositioning before it is read, and the reading
    // has to start at the first byte.
    std::rewind(f);
    // A line longer than 511 characters arrives in pieces, which the += joins again.
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, f)) p.text += buffer;
    std::fclose(f);
    return p;
}

TEST(BandTable, EachValueGivesItsVerdictAndTheLineShowsValueBandAndVerdict) {
    struct Case {
        std::optional<double> value;
        double low, high;
        const char* line;
    } cases[] = {
        {10.0, 5, 15, "lost: 10.0 %   band 5-15 %   PASS"},
        {5.0, 5, 15, "lost: 5.0 %   band 5-15 %   PASS"},  // the bounds belong to the band
        {15.0, 5, 15, "lost: 15.0 %   band 5-15 %   PASS"},
        {4.9, 5, 15, "lost: 4.9 %   band 5-15 %   FAIL"},
        {15.1, 5, 15, "lost: 15.1 %   band 5-15 %   FAIL"},
        {37.0, -kNoBound, 25, "lost: 37.0 %   band at most 25 %   FAIL"},
        {0.0, -kNoBound, 25, "lost: 0.0 %   band at most 25 %   PASS"},
        {60.0, 60, kNoBound, "lost: 60.0 %   band at least 60 %   PASS"},
        {std::nullopt, 180, 360, "lost: not reached   band 180-360 %   FAIL"},
    };
    for (const Case& c : cases) {
        // The value prints with one decimal and the bounds without needless zeros: 10.0 in 5 to 15
        // gives "10.0 %" and "5-15 %".
        Band b{"lost", c.value, c.low, c.high, 1, " %", ""};
        EXPECT_EQ(band_line(b), c.line);
        // Ties passes() to the printed verdict, so the exit code and the text can't drift apart.
        EXPECT_EQ(b.passes(), std::string(c.line).ends_with("PASS")) << c.line;
    }
    // The note goes in brackets after the unit and the value is rounded for show: 3.66 prints as
    // 3.7x.
    Band farm{"best points per real minute", 3.66, -kNoBound, 1.5, 1, "x a normal run", "the gate"};
    EXPECT_EQ(
        band_line(farm),
        "best points per real minute: 3.7x a normal run (the gate)   band at most 1.5x a normal run   FAIL");
}

TEST(BandTable, TheExitCodeIsZeroOnlyWhenEveryBandPasses) {
    // One band of each kind: 10 lies within 5 to 15, 20 lies above it, and the third has no value,
    // which counts as a failure.
    const Band pass{"a", 10.0, 5, 15, 1, " %", ""}, fail{"b", 20.0, 5, 15, 1, " %", ""},
        missing{"c", std::nullopt, 5, 15, 1, " %", ""};
    struct Case {
        std::vector<Band> bands;
        int code;
        const char* summary;
    } cases[] = {
        {{pass, pass}, 0, "2 of 2 bands pass\n"},
        {{pass, fail}, 1, "1 of 2 bands pass\n"},
        {{missing, pass}, 1, "1 of 2 bands pass\n"},
        {{}, 1, "0 of 0 bands pass\n"},  // nothing measured proves nothing
    };
    for (const Case& c : cases) {
        Printed p = print(c.bands);
        EXPECT_EQ(p.code, c.code) << c.summary;
        EXPECT_TRUE(p.text.ends_with(c.summary)) << p.text;
        // One line for each band plus the summary, so an empty list still prints one line.
        EXPECT_EQ(std::count(p.text.begin(), p.text.end(), '\n'), std::ptrdiff_t(c.bands.size() + 1));
    }
}

TEST(BandTable, AMedianCountsTheCasesThatNeverGotThereAsLater) {
    // The second argument is the number of all cases, reached or not, and the values may come
    // unsorted.
    EXPECT_EQ(median_of({3, 1, 2}, 3), 2);
    EXPECT_EQ(median_of({4, 1, 2, 3}, 4), 2.5);
    EXPECT_EQ(median_of({1, 2}, 3), 2);             // the third case lies beyond both
    EXPECT_EQ(median_of({1, 2, 3}, 4), 2.5);        // still both middle cases reached
    EXPECT_EQ(median_of({1, 2}, 4), std::nullopt);  // the upper middle case never got there
    EXPECT_EQ(median_of({1}, 3), std::nullopt);
    EXPECT_EQ(median_of({}, 0), std::nullopt);
}

TEST(BandTable, TheLongestStretchWithoutNewsCountsConsecutiveRuns) {
    EXPECT_EQ(longest_false_stretch({}), 0);
    EXPECT_EQ(longest_false_stretch({true, true}), 0);
    EXPECT_EQ(longest_false_stretch({false, true, false, false, true, false}), 2);
    // A stretch still open at the end counts too, here the last three runs.
    EXPECT_EQ(longest_false_stretch({true, false, false, false}), 3);
}

}  // namespace
}  // namespace dawn::sim
