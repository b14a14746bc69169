// Fitting a label's text into its box: laid out (wrapped when the label wraps) at its own
// size, then at smaller sizes step by step down to a floor while the block overflows. Only a
// block that overflows even at the floor is clipped to the box when drawn.
#pragma once

#include <functional>
#include <vector>

#include "app/text_renderer.hpp"

namespace dawn::app {

// The smallest size a label of `font_size` shrinks to: half its size, never under 14 pixels
// (a label already smaller keeps its size).
int fit_floor(int font_size);
// The next size tried after `font_size`: about a tenth smaller, at least one pixel.
int fit_step_down(int font_size);

struct FittedText {
    int font_size = 0;
    std::vector<TextLine> lines;
    int w = 0, h = 0;  // the laid-out block at font_size: widest line; lines apart, the last its em
    bool fits = true;  // false: overflows the box even at the floor, so it is clipped
};

// How text is measured at one font size: widths of pieces and the distance between lines.
// `measure_at` returns an empty function when no font opens at that size.
struct SizedMeasure {
    std::function<MeasureText(int font_size)> measure_at;
    std::function<int(int font_size)> line_skip;
};

// Lays `runs` out in a box of box_w x box_h (a side of 0 or less is unbounded), wrapping at
// box_w when `wrap` is set, and shrinks the size from `font_size` until the block fits.
FittedText fit_text(const std::vector<TextRun>& runs, int box_w, int box_h, bool wrap, int font_size,
                    const SizedMeasure& measure);

}  // namespace dawn::app
