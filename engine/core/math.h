#pragma once
// Small value types of the 2D design space: points, sizes, rectangles, colours and affine transforms.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

/// clamp(lround(v), 0, 255), halves away from zero, without the library call (the particles and
/// timelines make one for every colour channel of every frame).
inline uint8_t roundToByte(double v) {
    if (!(v > 0)) return 0;   // NaN too
    if (v >= 255) return 255;
    const int whole = int(v);
    return uint8_t(whole + (v - whole >= 0.5 ? 1 : 0));
}

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    // Compares the floats exactly, so two results that differ only by rounding are unequal.
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

/// Axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Vec2 center() const { return {origin.x + size.width / 2, origin.y + size.height / 2}; }
    /// Edges count as inside; a box without area contains no point.
    constexpr bool contains(Vec2 p) const {
        return size.width > 0 && size.height > 0 && p.x >= minX() && p.x <= maxX() && p.y >= minY() &&
               p.y <= maxY();
    }
    /// Rectangles that touch at an edge intersect.
    constexpr bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
/// Whole pixels [x0, x1) × [y0, y1), rows counted from the top.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    constexpr bool empty() const { return x0 >= x1 || y0 >= y1; }
    constexpr int64_t area() const { return empty() ? 0 : int64_t(x1 - x0) * (y1 - y0); }
    constexpr bool within(const PixelBox& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine identity() { return {}; }
    static constexpr Affine translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise rotation by the given degrees, as nodes rotate.
    static Affine rotationClockwise(float degrees) {
        // The minus sign makes the turn clockwise while y points up: 90 degrees gives cs near 0
        // and sn = -1, so (1, 0) goes to (0, -1).
        const double r = -degrees * M_PI / 180.0;
        const float cs = float(std::cos(r)), sn = float(std::sin(r));
        return {cs, sn, -sn, cs, 0, 0};
    }

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// this ∘ o: apply o first, then this.
    constexpr Affine operator*(const Affine& o) const {
        // The order of the factors matters: translation({10, 0}) * scaling(2, 2) sends (1, 0) to
        // (12, 0), while the reverse product sends it to (22, 0).
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        const float det = a * d - b * c;
        // A scale of 0 on an axis makes the determinant 0 and no inverse exists. Returning the
        // identity avoids the division, and points then pass through unchanged.
        if (det == 0) return identity();
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The translation is undone through the inverted matrix: scale 2 with tx = 10 gives ia =
        // 0.5 and a new tx of -5, so 12 maps back to 1.
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Axis-aligned bounds of a rectangle after this transform.
    Rect applyToRect(const Rect& r) const {
        // After a rotation each corner can be an extreme one, so all four are mapped. A 2 by 1
        // rectangle at the origin turned 90 degrees clockwise spans x 0 to 1 and y -2 to 0.
        const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                           apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vec2& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
