#include "app/text_fit.hpp"

#include <algorithm>

namespace dawn::app {

namespace {
constexpr int kMinFitSize = 14;
}

int fit_floor(int font_size) { return std::min(font_size, std::max(kMinFitSize, font_size / 2)); }

int fit_step_down(int font_size) { return font_size - std::max(1, font_size / 10); }

FittedText fit_text(const std::vector<TextRun>& runs, int box_w, int box_h, bool wrap, int font_size,
                    const SizedMeasure& measure) {
    const int floor = fit_floor(font_size);
    FittedText fitted;
    for (int size = font_size;; size = std::max(floor, fit_step_down(size))) {
        MeasureText measure_text = measure.measure_at(size);
        if (!measure_text) return fitted;  // no font: nothing to draw
        FittedText attempt;
        attempt.font_size = size;
        attempt.lines = wrap_runs(runs, wrap ? box_w : 0, measure_text);
        for (const TextLine& line : attempt.lines) attempt.w = std::max(attempt.w, line.width);
        // The last line counts its em, where the glyphs are drawn, not the gap to a next line.
        int n = int(attempt.lines.size());
        attempt.h = n > 0 ? (n - 1) * measure.line_skip(size) + size : 0;
        attempt.fits = (box_w <= 0 || attempt.w <= box_w) && (box_h <= 0 || attempt.h <= box_h);
        fitted = std::move(attempt);
        if (fitted.fits || size == floor) return fitted;
    }
}

}  // namespace dawn::app
