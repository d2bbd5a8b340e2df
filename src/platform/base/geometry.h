#pragma once

namespace Kolvane {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }

// A place in the world: y points up, and a smaller z is nearer.
struct Vec3 {
  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr explicit Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

  constexpr Vec2 xy() const { return {x, y}; }
  bool operator==(const Vec3&) const = default;

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }

  float x = 0;
  float y = 0;
  float z = 0;
};

float Length(Vec2 vector);
float Distance(Vec2 a, Vec2 b);
Vec2 Normalized(Vec2 vector);
// Anticlockwise when y points up.
Vec2 Rotated(Vec2 vector, float degrees);
// `t` is held between 0 and 1.
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// (x, y) is the corner with the least coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool Overlaps(const Rect& r) const { return x < r.xMax() && r.x < xMax() && y < r.yMax() && r.y < yMax(); }
  constexpr bool Holds(const Rect& r) const { return r.x >= x && r.y >= y && r.xMax() <= xMax() && r.yMax() <= yMax(); }
  constexpr Rect Inset(float by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
  constexpr Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
  Rect Intersection(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

// Scale, rotation and translation in the plane: a point goes to origin + xAxis * x + yAxis * y.
struct Affine {
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  // The identity when a scale of 0 leaves no inverse.
  Affine Inverse() const;
  // Applies `inner` first.
  Affine operator*(const Affine& inner) const;
  bool operator==(const Affine&) const = default;

  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;
};

}  // namespace Kolvane
