// Numbers as the game shows and reads them: the English way, whatever the system's locale. Also arithmetic
// that stops at a type's limits, for scores and money.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace odds {

std::string Grouped(uint64_t value);  // 1,250
std::string Grouped(int value);       // -1,250
std::string Currency(int value);      // $1,250 and -$3
std::string Shortest(float value);    // 2, 0.25, 1.5
constexpr std::string_view TrueFalse(bool value) { return value ? "True" : "False"; }

// Takes a sign, decimals and group separators. A long double holds every 64-bit score exactly.
std::optional<long double> ParseNumber(std::string_view text);

// Truncates toward zero, stopping at T's limits. Not-a-number is 0.
template <std::integral T>
constexpr T Saturate(long double value) {
  if (value >= static_cast<long double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (value > static_cast<long double>(std::numeric_limits<T>::min())) return static_cast<T>(value);
  return value < 0 ? std::numeric_limits<T>::min() : T{};
}

template <std::integral T, std::integral U>
constexpr T SaturatingAdd(T a, U b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::integral T, std::integral U>
constexpr T SaturatingMultiply(T a, U b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace odds
