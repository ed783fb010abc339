#include "angle_conversion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "constants.h"
#include "numbers.h"

namespace velmora {

namespace {

// 10^0 to 10^19, the powers of ten in 64 bits.
constexpr long long kLongestExactPower = 19;
// A whole part of up to fifteen digits is exact in a double.
constexpr long long kWholeDigits = 15;
constexpr auto kWholePowersOfTen = [] {
  std::array<std::uint64_t, kLongestExactPower + 1> powers{};
  std::uint64_t power = 1;
  for (std::uint64_t& p : powers) {
    p = power;
    power *= 10;
  }
  return powers;
}();

// Digit k of the text's digit string: the digits before the point, then those after it.
char DigitAt(const DecimalText& d, std::size_t k) {
  const std::size_t integerCount = d.integerDigits.size();
  return k < integerCount ? d.integerDigits[k] : d.fractionDigits[k - integerCount];
}

// The whole part, toward zero, of the text's value times 10^shift, taken on its decimal digits
// (so 100 x "2.3" is exactly 230), then rounded to the nearest double.
double WholePartShifted(const DecimalText& d, int shift) {
  // Most texts: the digits as one exact whole number, shifted by a power of ten that keeps the
  // whole part within fifteen digits, as the digit by digit way below makes it.
  const long long power =
      d.exponent - static_cast<long long>(d.fractionDigits.size()) + static_cast<long long>(shift);
  if (d.digits && power <= 0 && power >= -kLongestExactPower) {
    return static_cast<double>(*d.digits / kWholePowersOfTen[static_cast<std::size_t>(-power)]);
  }
  if (d.digits && power > 0 && power < kWholeDigits &&
      *d.digits < kWholePowersOfTen[static_cast<std::size_t>(kWholeDigits - power)]) {
    return static_cast<double>(*d.digits * kWholePowersOfTen[static_cast<std::size_t>(power)]);
  }
  const std::size_t count = d.integerDigits.size() + d.fractionDigits.size();
  std::size_t first = 0;  // leading zeros carry no value
  while (first < count && DigitAt(d, first) == '0') ++first;
  if (first == count) return 0;
  // Number of digits, from the first non-zero one, that stand before the shifted decimal point.
  const long long wholeCount = static_cast<long long>(d.integerDigits.size()) + d.exponent + shift -
                               static_cast<long long>(first);
  if (wholeCount <= 0) return 0;
  const auto digit = [&](long long k) {
    const std::size_t at = first + static_cast<std::size_t>(k);
    return at < count ? DigitAt(d, at) : '0';
  };
  // Up to fifteen digits the whole part is exact in a 64-bit integer and in a double.
  if (wholeCount <= kWholeDigits) {
    std::uint64_t whole = 0;
    for (long long k = 0; k < wholeCount; ++k) whole = whole * 10 + (digit(k) - '0');
    return static_cast<double>(whole);
  }
  // The text has passed TextToNumber, so its value is below 1.8E+308 and wholeCount below 330.
  std::string whole(static_cast<std::size_t>(wholeCount), '0');
  for (long long k = 0; k < wholeCount; ++k) whole[static_cast<std::size_t>(k)] = digit(k);
  double value = 0;
  const auto result = std::from_chars(whole.data(), whole.data() + whole.size(), value);
  if (result.ec != std::errc()) throw EvaluationFault{FailureKind::Overflow};
  return value;
}

// Two decimal digits: minutes and seconds take two places each in a packed angle.
constexpr double kTwoDigitShift = 100;
// D.MMSS times 10^4 puts the whole seconds before the decimal point.
constexpr double kPackedSecondsScale = 10000;

}  // namespace

double DmsToDegrees(std::string_view text) {
  DecimalText parsed;
  if (!ParseDecimalText(text, parsed)) throw EvaluationFault{FailureKind::NotANumber};
  const NumberReading reading = ReadNumber(parsed);
  if (!reading.ok) throw EvaluationFault{reading.failure};
  const double B = reading.value;
  double D = WholePartShifted(parsed, 0);
  double F = WholePartShifted(parsed, 2);
  if (parsed.negative) {
    D = -D;
    F = -F;
  }
  // The packed number read at three scales: D = DDD, F = DDDMM, H = DDDMMSS.sss.
  const double H = kPackedSecondsScale * B;
  const double wholeMinutes = F - kTwoDigitShift * D;
  const double seconds = H - kTwoDigitShift * F;
  return (D + wholeMinutes / MinutesPerDegree) + seconds / SecondsPerDegree;
}

namespace {

constexpr int kMaxSecondDecimals = 6;

// Appends n as `width` digits with leading zeros.
void AppendDigits(std::string& text, long long n, int width) {
  std::string digits = std::to_string(n);
  if (static_cast<int>(digits.size()) < width) {
    text.append(static_cast<std::size_t>(width) - digits.size(), '0');
  }
  text += digits;
}

}  // namespace

std::string DegreesToPackedText(double degrees, int secondDecimals) {
  if (!std::isfinite(degrees)) return {};
  const int decimals = std::clamp(secondDecimals, 0, kMaxSecondDecimals);
  // Units of the last decimal of a second: 10^decimals to the second.
  long long unitsPerSecond = 1;
  for (int k = 0; k < decimals; ++k) unitsPerSecond *= 10;
  const long long unitsPerMinute = unitsPerSecond * static_cast<long long>(SecondsPerMinute);
  const long long unitsPerDegree = unitsPerMinute * static_cast<long long>(MinutesPerDegree);
  const double unitsPerTurn = static_cast<double>(unitsPerDegree) * FullTurn;
  // Rounded once, half-even (the default rounding mode), then wrapped: both exact in a double,
  // which holds every whole number of units of a turn.
  double units =
      std::fmod(std::nearbyint(degrees * static_cast<double>(unitsPerDegree)), unitsPerTurn);
  if (units < 0) units += unitsPerTurn;
  const auto whole = static_cast<long long>(units);
  std::string text = std::to_string(whole / unitsPerDegree) + '.';
  AppendDigits(text, whole % unitsPerDegree / unitsPerMinute, 2);
  AppendDigits(text, whole % unitsPerMinute / unitsPerSecond, 2);
  if (decimals > 0) AppendDigits(text, whole % unitsPerSecond, decimals);
  return text;
}

}  // namespace velmora
