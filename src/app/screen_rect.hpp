// Rectangles of the logical screen: whether two meet, the one around both, whole pixels.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math.hpp"

namespace dawn::app {

// Whether the two share any area (an empty rectangle meets nothing).
inline bool overlaps(const dawn::Rect& a, const dawn::Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
           a.y < b.y + b.h && b.y < a.y + a.h;
}

// The smallest rectangle holding both; an empty one adds nothing.
inline dawn::Rect unite(const dawn::Rect& a, const dawn::Rect& b) {
    if (!(a.w > 0 && a.h > 0)) return b;
    if (!(b.w > 0 && b.h > 0)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}

// The whole pixels a rectangle touches, and `margin` more on every side.
inline dawn::Rect outward(const dawn::Rect& r, float margin) {
    const float x0 = std::floor(r.x) - margin, y0 = std::floor(r.y) - margin;
    return {x0, y0, std::ceil(r.x + r.w) + margin - x0, std::ceil(r.y + r.h) + margin - y0};
}

}  // namespace dawn::app
