/*
 * Plain value arithmetic on three floats, constexpr where no square root or assignment is
 * involved. The compound assignments go through the binary operators, so a change to those carries
 * over. A Vector2 converts in implicitly with z = 0, and XY drops z again.
 */
#pragma once

#include <cmath>

#include "host/core/Vector2.h"

namespace host {

// Scale and local position carry a third component, as the screens set and
// read them; drawing is flat and ignores z.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector3(Vector2 v, float z = 0) : x(v.x), y(v.y), z(z) {}

    bool operator==(const Vector3&) const = default;

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }

    constexpr Vector2 XY() const { return {x, y}; }

    static constexpr Vector3 Scale(Vector3 a, Vector3 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // `t` is not clamped: 0 gives a, 1 gives b, and 1.5 runs half the distance beyond b.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

    // Counts z as well: (3, 4, 12) has length 13, while its XY part has length 5.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace host
