#include "engine/float_chars.hpp"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace dawn {

namespace {

template <class T>
T read_back(const char* text) {
    if constexpr (sizeof(T) == sizeof(float))
        return std::strtof(text, nullptr);
    else
        return std::strtod(text, nullptr);
}

// A decimal d1.d2d3... * 10^exponent, its digits without the point.
struct Decimal {
    std::string digits;
    int exponent = 0;
    std::string text() const {
        return digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    }
};

// The decimal one unit of the last digit above (step 1) or below (step -1), as many digits.
Decimal neighbour(Decimal d, int step) {
    std::string& g = d.digits;
    int i = static_cast<int>(g.size()) - 1;
    if (step > 0) {
        while (i >= 0 && g[size_t(i)] == '9') g[size_t(i--)] = '0';
        if (i < 0) {
            g.insert(g.begin(), '1');
            g.pop_back();
            ++d.exponent;
        } else {
            ++g[size_t(i)];
        }
    } else {
        while (i >= 0 && g[size_t(i)] == '0') g[size_t(i--)] = '9';
        if (i >= 0) --g[size_t(i)];
        if (g[0] == '0') {
            g.erase(g.begin());
            g.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

// The fewest significant digits that read back as value (positive and finite); among those, the
// nearest to it. Printf rounds to the nearest decimal of each length; at a power of two the
// value's lower neighbour is nearer than its upper one, so the decimal one step away may read
// back where the nearest does not.
template <class T>
Decimal shortest_digits(T value) {
    Decimal d;
    char buf[64];
    for (int precision = 0; precision < std::numeric_limits<T>::max_digits10; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*e", precision, static_cast<double>(value));
        const std::string text = buf;
        const size_t e = text.find('e');
        d.digits.clear();
        for (size_t i = 0; i < e; ++i)
            if (text[i] != '.') d.digits += text[i];
        d.exponent = std::atoi(text.c_str() + e + 1);
        if (read_back<T>(buf) == value) break;
        if (const Decimal up = neighbour(d, 1); read_back<T>(up.text().c_str()) == value) {
            d = up;
            break;
        }
        if (const Decimal down = neighbour(d, -1); read_back<T>(down.text().c_str()) == value) {
            d = down;
            break;
        }
    }
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

std::string exponent_form(const std::string& digits, int exponent) {
    std::string out(1, digits[0]);
    if (digits.size() > 1) out.append(1, '.').append(digits, 1);
    const int size = std::abs(exponent);
    out += exponent < 0 ? "e-" : "e+";
    if (size < 10) out += '0';
    return out + std::to_string(size);
}

std::string fixed_form(const std::string& digits, int exponent) {
    const int count = static_cast<int>(digits.size());
    if (exponent >= count - 1) return digits + std::string(size_t(exponent - count + 1), '0');
    if (exponent >= 0)
        return digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
    return "0." + std::string(size_t(-exponent - 1), '0') + digits;
}

template <class T>
std::string printf_chars(T value, FloatForm form) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0) return sign + "0";
    const Decimal d = shortest_digits(std::fabs(value));
    const std::string fixed = fixed_form(d.digits, d.exponent),
                      scientific = exponent_form(d.digits, d.exponent);
    if (form == FloatForm::shortest && scientific.size() < fixed.size()) return sign + scientific;
    // A whole value in fixed form shows every digit it holds (1e20f is 100000002004087734272).
    if (d.exponent >= static_cast<int>(d.digits.size()) - 1) {
        char buf[400];
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
        return buf;
    }
    return sign + fixed;
}

#if defined(__cpp_lib_to_chars)
template <class T>
std::string library_chars(T value, FloatForm form) {
    char buf[400];
    auto [end, ec] = form == FloatForm::fixed
                         ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}
#endif

}  // namespace

std::string printf_float_chars(float value, FloatForm form) { return printf_chars(value, form); }
std::string printf_float_chars(double value, FloatForm form) { return printf_chars(value, form); }

std::errc strtod_read_double(std::string_view text, double& value) {
    // strtod takes blanks, a plus and hexadecimal, which from_chars refuses.
    const char first = text.empty() ? ' ' : text.front();
    if (!(std::isdigit(static_cast<unsigned char>(first)) || std::strchr("-.iInN", first)))
        return std::errc::invalid_argument;
    if (text.find_first_of("xX") != std::string_view::npos) return std::errc::invalid_argument;
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return std::errc::invalid_argument;
    // strtod also says ERANGE for a value it could hold only as a subnormal: from_chars keeps it.
    if (errno == ERANGE && (std::isinf(read) || read == 0)) return std::errc::result_out_of_range;
    value = read;
    return std::errc();
}

#if defined(__cpp_lib_to_chars)
std::string float_chars(float value, FloatForm form) { return library_chars(value, form); }
std::string float_chars(double value, FloatForm form) { return library_chars(value, form); }
std::errc read_double(std::string_view text, double& value) {
    double read = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (ec != std::errc()) return ec;
    if (end != text.data() + text.size()) return std::errc::invalid_argument;
    value = read;
    return std::errc();
}
#else
std::string float_chars(float value, FloatForm form) { return printf_chars(value, form); }
std::string float_chars(double value, FloatForm form) { return printf_chars(value, form); }
std::errc read_double(std::string_view text, double& value) { return strtod_read_double(text, value); }
#endif

}  // namespace dawn
