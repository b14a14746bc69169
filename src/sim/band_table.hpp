// The band check's arithmetic, apart from the runs that feed it: a measured value against the
// band it must fall in, the line that reports it, the exit code of the whole table, and the
// small statistics the targets are stated in.
#pragma once

#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace dawn::sim {

inline constexpr double kNoBound = std::numeric_limits<double>::infinity();

struct Band {
    std::string name;
    std::optional<double> value;  // none: the runs never showed it (a milestone not reached)
    double low = -kNoBound, high = kNoBound;
    int decimals = 1;
    std::string unit;    // " %", " real min", "x a normal run"
    std::string detail;  // what the value comes from ("boss 150 and boss 180"), may be empty

    bool passes() const { return value && *value >= low && *value <= high; }
};

// "random battles lost in the first hour: 50.6 % (...)   band 5-15 %   FAIL".
std::string band_line(const Band& band);
// Prints every band's line and returns the exit code: 0 when every band passes, else 1.
int print_bands(const std::vector<Band>& bands, std::FILE* out);

// The median of `values` among `total` cases, the missing ones counted as beyond every value
// (a career that never reached a milestone reached it later than any that did); none when
// fewer than half the cases have a value.
std::optional<double> median_of(std::vector<double> values, size_t total);
// The longest stretch of consecutive false entries.
int longest_false_stretch(const std::vector<bool>& flags);

}  // namespace dawn::sim
