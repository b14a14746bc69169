// Decimal text of floating-point values exactly as std::to_chars writes it, and reading it back
// as std::from_chars does, also where the standard library has no floating-point to_chars or
// from_chars (libc++ 13, the WebAssembly toolchain's): the game's texts must not depend on the
// target it was built for.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace dawn {

enum class FloatForm {
    shortest,  // std::to_chars(first, last, value): fixed or exponent form, whichever is shorter
    fixed,     // std::to_chars(first, last, value, std::chars_format::fixed)
};

// The shortest text that reads back as the same value, in the given form.
std::string float_chars(float value, FloatForm form);
std::string float_chars(double value, FloatForm form);

// Reads the whole of text as std::from_chars reads a double: invalid_argument when it is no
// number, result_out_of_range when it lies beyond the double range (value is left untouched).
std::errc read_double(std::string_view text, double& value);

// The same, made from printf and strtod alone: what the functions above use where the library
// lacks the floating-point to_chars. Always built, so tests hold it to the library's.
std::string printf_float_chars(float value, FloatForm form);
std::string printf_float_chars(double value, FloatForm form);
std::errc strtod_read_double(std::string_view text, double& value);

}  // namespace dawn
