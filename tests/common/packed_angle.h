// Packed angles D.MMSSsss for the tests, written apart from the engine's conversion so that a test
// can build its inputs from computed geometry, or read an angle the program shows, without trusting
// the code under test. Digits only, no locale: the window tests run under a decimal comma too.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmora::packed_angle {

// 10^decimals, the count of units of the last decimal in one second.
constexpr std::int64_t UnitsPerSecond(int decimals) {
  std::int64_t units = 1;
  for (int d = 0; d < decimals; ++d) units *= 10;
  return units;
}

inline std::string ZeroPadded(std::int64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

// The packed text of a non-negative angle given as a whole count of units of the last of
// `decimals` decimals of a second: 1522650000 with 4 is "42.17450000".
inline std::string FromCount(std::int64_t count, int decimals) {
  const std::int64_t perSecond = UnitsPerSecond(decimals), perMinute = 60 * perSecond,
                     perDegree = 60 * perMinute;
  return std::to_string(count / perDegree) + "." + ZeroPadded(count % perDegree / perMinute, 2) +
         ZeroPadded(count % perMinute, 2 + static_cast<std::size_t>(decimals));
}

// The packed text of a non-negative angle in seconds, rounded to `decimals` decimals of a second.
// More decimals than an operator types are allowed: they put the angle closer to its geometry.
inline std::string FromSeconds(double seconds, int decimals) {
  return FromCount(std::llround(seconds * static_cast<double>(UnitsPerSecond(decimals))), decimals);
}

// A non-negative decimal number written with '.', whatever the locale.
inline double Decimal(std::string_view text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Seconds of a non-negative packed text with any number of decimals of the seconds; missing
// digits of the minutes and seconds count as zeros.
inline double Seconds(std::string_view packed) {
  const std::size_t point = packed.find('.');
  std::string digits(point == std::string_view::npos ? "" : packed.substr(point + 1));
  if (digits.size() < 4) digits.resize(4, '0');
  return Decimal(packed.substr(0, point)) * 3600 + Decimal(digits.substr(0, 2)) * 60 +
         Decimal(digits.substr(2, 2) + "." + digits.substr(4));
}

}  // namespace velmora::packed_angle
