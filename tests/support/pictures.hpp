// Comparing and judging PNG screenshots in end-to-end tests.
#pragma once

#include <string>

namespace dawn::test {

// Whether two PNG files hold the same pixels (false when either cannot be read).
bool same_pixels(const std::string& a, const std::string& b);

// Distinct colours in a sample of the picture (every 7th pixel of every 7th row): a blank
// frame has one; 0 when the file cannot be read.
int colours_in(const std::string& png);

}  // namespace dawn::test
