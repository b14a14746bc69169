// Small value types shared by the engine and the game.
#pragma once

#include <cmath>

namespace dawn {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator*(Vec2 o) const { return {x * o.x, y * o.y}; }
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Rect {
    float x = 0;  // left
    float y = 0;  // top
    float w = 0;
    float h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    // Whether the two share some area (rectangles that only touch do not; an empty one meets
    // nothing).
    bool overlaps(const Rect& o) const {
        return w > 0 && h > 0 && o.w > 0 && o.h > 0 && x < o.x + o.w && o.x < x + w && y < o.y + o.h &&
               o.y < y + h;
    }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

struct Color {
    unsigned char r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace dawn
