// Points, rectangles and colours. The game is flat: y points up and angles are degrees, anticlockwise.
#pragma once

#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace odds {

using Vec2 = glm::vec2;
using Vec2Int = glm::ivec2;

// The unit vector that points `degrees` anticlockwise from the right.
inline Vec2 Heading(float degrees) {
  return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

struct Rect {
  Vec2 Min{};
  Vec2 Max{};

  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }
  Vec2 Centre() const { return (Min + Max) / 2.f; }
  Vec2 Size() const { return Max - Min; }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
  bool Overlaps(const Rect& r) const {
    return Min.x < r.Max.x && r.Min.x < Max.x && Min.y < r.Max.y && r.Min.y < Max.y;
  }
  bool operator==(const Rect&) const = default;
};

// Carries points from one space into another.
struct Affine {
  Vec2 AxisX{1, 0};
  Vec2 AxisY{0, 1};
  Vec2 Origin{};

  Vec2 Turn(Vec2 v) const { return AxisX * v.x + AxisY * v.y; }
  Vec2 operator*(Vec2 p) const { return Origin + Turn(p); }
  Affine operator*(const Affine& inner) const {
    return {Turn(inner.AxisX), Turn(inner.AxisY), *this * inner.Origin};
  }
  // The smallest upright rectangle that holds the carried one.
  Rect operator*(const Rect& r) const {
    return Rect::Around(*this * r.Centre(), glm::abs(AxisX) * r.Size().x + glm::abs(AxisY) * r.Size().y);
  }
  float Determinant() const { return AxisX.x * AxisY.y - AxisX.y * AxisY.x; }
  // A space scaled to nothing has no way back: every point then lands on its origin.
  Affine Inverse() const {
    const float scale = glm::abs(Determinant()) > 1e-20f ? 1 / Determinant() : 0;
    Affine back{Vec2(AxisY.y, -AxisX.y) * scale, Vec2(-AxisY.x, AxisX.x) * scale};
    back.Origin = -back.Turn(Origin);
    return back;
  }
  bool operator==(const Affine&) const = default;
};

struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static constexpr Color Bytes(uint32_t r, uint32_t g, uint32_t b) {
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255};
  }
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
  constexpr Color operator*(const Color& c) const { return {R * c.R, G * c.G, B * c.B, A * c.A}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{};
inline constexpr Color kBlack{0, 0, 0};

constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from * (1 - t) + to * t; }
constexpr Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

}  // namespace odds
