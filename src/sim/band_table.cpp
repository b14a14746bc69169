/*
 * Formats bands, prints the table with its exit code, and computes the median and the longest gap.
 */
#include "sim/band_table.hpp"

#include <algorithm>
#include <cmath>

namespace dawn::sim {

namespace {

std::string number(double v, int decimals) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

// A bound as the targets state it: 1.5, 15, 0.25.
std::string bound(double v) {
    char text[48];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

std::string band_text(const Band& b) {
    const bool low = std::isfinite(b.low), high = std::isfinite(b.high);
    // An infinite bound is left out of the text; with both infinite the band reads "any".
    if (low && high) return bound(b.low) + "-" + bound(b.high) + b.unit;
    if (high) return "at most " + bound(b.high) + b.unit;
    if (low) return "at least " + bound(b.low) + b.unit;
    return "any";
}

}  // namespace

std::string band_line(const Band& b) {
    std::string line = b.name + ": ";
    // The line shows a rounded value, but passes() compares the unrounded one. Without a value the
    // band fails.
    line += b.value ? number(*b.value, b.decimals) + b.unit : std::string("not reached");
    if (!b.detail.empty()) line += " (" + b.detail + ")";
    line += "   band " + band_text(b) + "   " + (b.passes() ? "PASS" : "FAIL");
    return line;
}

int print_bands(const std::vector<Band>& bands, std::FILE* out) {
    int failed = 0;
    for (const Band& b : bands) {
        std::fprintf(out, "%s\n", band_line(b).c_str());
        failed += !b.passes();
    }
    std::fprintf(out, "%zu of %zu bands pass\n", bands.size() - size_t(failed), bands.size());
    // An empty table returns 1 too, so measuring nothing is no success.
    return failed || bands.empty() ? 1 : 0;
}

std::optional<double> median_of(std::vector<double> values, size_t total) {
    if (total == 0 || values.size() * 2 < total) return std::nullopt;
    std::sort(values.begin(), values.end());
    // With 3 values of 5 cases, mid is 2, the largest value present. With 2 of 4, mid is 1 and its
    // upper neighbour is missing, so there is no median.
    const size_t mid = (total - 1) / 2;
    if (total % 2) return values[mid];
    // Of an even count the two middle cases, the upper one possibly missing (beyond all).
    if (mid + 1 >= values.size()) return std::nullopt;
    return (values[mid] + values[mid + 1]) / 2;
}

int longest_false_stretch(const std::vector<bool>& flags) {
    int longest = 0, now = 0;
    for (bool f : flags) {
        // A true entry restarts the count: F F T F gives 2.
        now = f ? 0 : now + 1;
        longest = std::max(longest, now);
    }
    return longest;
}

}  // namespace dawn::sim
