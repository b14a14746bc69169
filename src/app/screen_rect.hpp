// Rectangles of the logical screen: whether two meet, the one around both, whole pixels.
#pragma once

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/math.hpp"

namespace dawn::app {

// Whether the two share any area (an empty rectangle meets nothing).
inline bool overlaps(const dawn::Rect& a, const dawn::Rect& b) { return a.overlaps(b); }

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

// A rectangle of logical pixels moved onto whole output pixels at `scale` output pixels per
// logical one: its edges land where the exact edges round to, so pieces that meet in logical
// pixels still meet at a fractional scale. SDL cuts each scaled coordinate to a whole pixel,
// toward zero; the hundredth added (taken, left of or above the screen) keeps that cut on the
// pixel meant, so a tile half off the top lands where it would on the screen and the picture
// moved with the camera is the one drawn anew.
inline SDL_FRect on_output_pixels(const SDL_FRect& r, float scale_x, float scale_y) {
    if (scale_x == 1 && scale_y == 1) return r;
    const float x0 = std::round(r.x * scale_x), x1 = std::round((r.x + r.w) * scale_x);
    const float y0 = std::round(r.y * scale_y), y1 = std::round((r.y + r.h) * scale_y);
    constexpr float kNudge = 0.01f;
    const auto at = [](float edge) { return edge < 0 ? edge - kNudge : edge + kNudge; };
    return {at(x0) / scale_x, at(y0) / scale_y, (x1 - x0 + kNudge) / scale_x, (y1 - y0 + kNudge) / scale_y};
}

// The renderer's clip in output pixels; false when none is set (`out` is then untouched).
// Read and set at a scale of 1, so no rounding of the scaled rectangle moves its edges.
inline bool output_clip(SDL_Renderer* renderer, SDL_Rect& out) {
    if (!SDL_RenderIsClipEnabled(renderer)) return false;
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderGetClipRect(renderer, &out);
    SDL_RenderSetScale(renderer, scale_x, scale_y);
    return true;
}

// Sets the clip in output pixels; null: none.
inline void set_output_clip(SDL_Renderer* renderer, const SDL_Rect* clip) {
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    SDL_RenderSetScale(renderer, 1, 1);
    SDL_RenderSetClipRect(renderer, clip);
    SDL_RenderSetScale(renderer, scale_x, scale_y);
}

}  // namespace dawn::app
