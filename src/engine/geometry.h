/*
 * Plain value types for points, boxes and maps of the plane, with nothing stored outside them.
 * Vec2 carries the arithmetic, Rect is built from two of them, and Affine holds an origin and two
 * axes through which points, boxes and other maps are passed. Maps chain with `*`, and Inverse
 * leads back from the outer system to the inner one.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fern {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  // Takes any kind of number, so that `{col * 128, 0.5}` needs no casts.
  template <class X, class Y>
  requires std::is_arithmetic_v<X> && std::is_arithmetic_v<Y>
  constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  float Length() const { return std::hypot(x, y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  // Component by component, not a dot product; division of two vectors works likewise.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  friend constexpr Vec2 operator/(Vec2 a, Vec2 b) { return {a.x / b.x, a.y / b.y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr Vec2& operator*=(float k) { return *this = *this * k; }
  friend constexpr bool operator==(const Vec2&, const Vec2&) = default;
};

// `t` is not clamped, so values outside 0 to 1 run past the ends.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline float Distance(Vec2 a, Vec2 b) { return (b - a).Length(); }

// The point that lies `distance` from `from` on the way to `to`, never past it.
inline Vec2 Towards(Vec2 from, Vec2 to, float distance) {
  const float whole = Distance(from, to);
  // From (0, 0) to (3, 4) with distance 2, `whole` is 5 and the result (1.2, 1.6). The test for
  // zero keeps a negative distance between equal points from dividing by zero.
  return distance >= whole || whole == 0 ? to : Lerp(from, to, distance / whole);
}

struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  // The lower edges belong to the box and the upper ones do not, so a point on the border of two
  // adjoining boxes lies in just one.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
  constexpr Rect Intersection(const Rect& other) const {
    // Boxes that lie apart give a `min` beyond `max`, which Empty() reports: 0 to 2 with 5 to 7
    // gives 5 to 2.
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  // The smallest rectangle around both.
  constexpr Rect Union(const Rect& other) const {
    // An empty box is not skipped: its corners stretch the result too.
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Maps one coordinate system into another: where the origin and the two unit steps end up.
struct Affine {
  // The defaults make the identity map.
  Vec2 origin;
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};

  static Affine Of(Vec2 position, Vec2 scale, float degrees = 0) {
    // Without a turn the zeros are exact, free of rounding from sine and cosine.
    if (degrees == 0) return {position, {scale.x, 0}, {0, scale.y}};
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    const float sin = std::sin(angle);
    const float cos = std::cos(angle);
    return {position, Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y};
  }

  // For directions and sizes: the origin is left out.
  constexpr Vec2 Step(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator()(Vec2 point) const { return origin + Step(point); }
  // First `inner`, then this.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner origin is a point and takes the whole map, the axes only its steps. Scale 2 with
    // origin (10, 0), over an inner origin of (3, 0), gives (16, 0).
    return {(*this)(inner.origin), Step(inner.xAxis), Step(inner.yAxis)};
  }

  friend constexpr bool operator==(const Affine&, const Affine&) = default;

  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A map that flattens everything has no inverse; it gives one that sends all to the origin.
  constexpr Affine Inverse() const {
    const float det = Determinant();
    // The axes are spelled out as empty because their defaults are unit steps.
    if (det == 0) return {{}, {}, {}};
    Affine inverse{{}, Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det};
    // Needs the inverted axes already in place. For x to 10 + 2x the axis becomes 0.5 and the
    // origin -5, so 16 returns to 3.
    inverse.origin = -inverse.Step(origin);
    return inverse;
  }

  // The upright rectangle around the image of `rect`.
  constexpr Rect Bounds(const Rect& rect) const {
    const Vec2 corner = (*this)(rect.min);
    const Vec2 a = xAxis * rect.Size().x;
    const Vec2 b = yAxis * rect.Size().y;
    // Each edge adds its negative parts to the lower corner and its positive parts to the upper.
    // Corner (5, 5) with edges (0, 4) and (-2, 0) gives (3, 5) to (5, 9).
    return {corner + Vec2{std::min(a.x, 0.f) + std::min(b.x, 0.f), std::min(a.y, 0.f) + std::min(b.y, 0.f)},
            corner + Vec2{std::max(a.x, 0.f) + std::max(b.x, 0.f), std::max(a.y, 0.f) + std::max(b.y, 0.f)}};
  }
};

}  // namespace fern
