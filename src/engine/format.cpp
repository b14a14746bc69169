#include "engine/format.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/float_chars.hpp"

namespace dawn {

int cut_to_int(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);  // truncates toward zero
}

int cut_to_int(float value) { return cut_to_int(static_cast<double>(value)); }

std::string float_text(float value) {
    if (value == 0.0f) return "0";  // also folds -0
    std::string text = float_chars(value, FloatForm::shortest);
    if (text.empty()) return "0";
    // The shortest text may be in exponent form for very large or small values; spell it out
    // so the game never shows "1e+20".
    if (text.find('e') != std::string::npos) text = float_chars(value, FloatForm::fixed);
    return text;
}

std::string int_text(long long value) { return std::to_string(value); }

std::string format_0_00(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Round half away from zero at two decimals, working on the decimal text of the value so
    // that 2.675 (stored as 2.67499..) rounds the way the digits read.
    std::string digits = float_chars(value, FloatForm::fixed);
    if (digits.empty()) return "0";
    bool negative = !digits.empty() && digits[0] == '-';
    if (negative) digits.erase(0, 1);
    auto point = digits.find('.');
    std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
    std::string frac = point == std::string::npos ? "" : digits.substr(point + 1);
    frac.resize(3, '0');
    bool round_up = frac[2] >= '5';
    frac.resize(2);
    std::string number = whole + frac;  // scaled by 100
    if (round_up) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[i] == '9') number[i--] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            number[i]++;
    }
    whole = number.substr(0, number.size() - 2);
    frac = number.substr(number.size() - 2);
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    std::string out = whole;
    if (!frac.empty()) out += "." + frac;
    if (negative && out != "0") out.insert(out.begin(), '-');
    return out;
}

std::string fill(std::string_view pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                auto inner = pattern.substr(i + 1, close - i - 1);
                auto [p, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                if (ec == std::errc() && p == inner.data() + inner.size() && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

namespace {

// Whether a decimal number that no double holds lies beyond 1 in size (rather than below it):
// the power of ten of its first nonzero digit plus its exponent, whatever the exponent's sign
// ("1000...0e-100" is huge, "0.000...1" tiny).
bool beyond_one(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    size_t e = text.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = text.substr(e + 1);
        bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
        for (char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    std::string_view mantissa = text.substr(0, e);
    size_t point = std::min(mantissa.find('.'), mantissa.size());
    size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false;  // zero
    long long lead =
        first < point ? static_cast<long long>(point - first - 1) : -static_cast<long long>(first - point);
    return lead + exponent > 0;
}

}  // namespace

bool parse_decimal(std::string_view text, double& out) {
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    // One optional sign; from_chars takes a minus itself but no plus.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    // Digits, a point and an exponent only: no "inf", "nan" or hexadecimal.
    for (char c : text)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == 'e' || c == 'E' ||
              c == '+'))
            return false;
    double value = 0;
    const std::errc ec = read_double(text, value);
    if (ec == std::errc::result_out_of_range) {
        // Too large gives the infinity of its sign, too small its zero.
        bool negative = text.front() == '-';
        value = beyond_one(text) ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
    } else if (ec != std::errc()) {
        return false;
    }
    out = value;
    return true;
}

}  // namespace dawn
