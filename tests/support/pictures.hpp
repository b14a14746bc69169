// Comparing and judging PNG screenshots in end-to-end tests.
#pragma once

#include <string>
#include <vector>

namespace dawn::test {

// Whether two PNG files hold the same pixels (false when either cannot be read).
bool same_pixels(const std::string& a, const std::string& b);

// A rectangle of the 1920 x 1080 screen, in pixels.
struct PixelRect {
    int x, y, w, h;
};

// Whether two PNG files hold the same pixels inside the rectangle (false when either cannot be
// read or the rectangle leaves either picture).
bool same_pixels_in(const std::string& a, const std::string& b, PixelRect r);

// How many pixels inside the rectangle have exactly this colour; -1 when the file cannot be
// read or the rectangle leaves the picture.
int pixels_of_colour(const std::string& png, PixelRect r, unsigned char red, unsigned char green,
                     unsigned char blue);

// The rows in which every pixel of the columns x to x + w - 1 has exactly this colour (none when
// the file cannot be read).
std::vector<int> rows_of_colour(const std::string& png, int x, int w, unsigned char red, unsigned char green,
                                unsigned char blue);

// Distinct colours in a sample of the picture (every 7th pixel of every 7th row): a blank
// frame has one; 0 when the file cannot be read.
int colours_in(const std::string& png);

}  // namespace dawn::test
