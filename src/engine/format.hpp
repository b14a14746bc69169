// Number and text formatting: the only number formatting the game uses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dawn {

// Cuts a float toward zero to an int, saturating at the int range; NaN gives 0.
int cut_to_int(float value);
int cut_to_int(double value);

// The shortest text that reads back as the same single-precision value; whole values print
// without a point (103, 1.2, 0.85, 74.549).
std::string float_text(float value);

// Plain decimal.
std::string int_text(long long value);

// The "0.##" pattern: at most two decimals, rounded half away from zero, trailing zeros and a
// trailing point dropped, at least one digit before the point (12.5, 3.33, 20).
std::string format_0_00(double value);

// Fills positional placeholders {0}, {1}, ... with the given texts; a placeholder without an
// argument is left as it stands.
std::string fill(std::string_view pattern, const std::vector<std::string>& args);

template <class... Args>
std::string fill_args(std::string_view pattern, const Args&... args) {
    return fill(pattern, std::vector<std::string>{std::string(args)...});
}

// Reads a whole string as a decimal number (optional sign, digits, optional point and
// fraction, optional exponent, surrounding blanks allowed); false when it is not one.
bool parse_decimal(std::string_view text, double& out);

}  // namespace dawn
