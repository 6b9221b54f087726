#pragma once

#include <algorithm>
#include <cmath>

namespace host {

// A point or size in the plane. Scene space is y-up: (0, 0) is the lower-left
// corner of the screen.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    bool operator==(const Vector2&) const = default;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }

    // Component-wise product and quotient.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

    float Length() const { return std::sqrt(x * x + y * y); }

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

// An axis-aligned rectangle: its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Rect&) const = default;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }

    // Inclusive of the lower-left edges, exclusive of the upper-right ones, so
    // two rectangles that touch never both claim a point.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }

    // The overlap of two rectangles; zero-sized when they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float bottom = std::max(a.y, b.y);
        const float right = std::min(a.x + a.width, b.x + b.width);
        const float top = std::min(a.y + a.height, b.y + b.height);
        return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
    }

    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace host
