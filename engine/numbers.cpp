#include "numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmora {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Decimal exponent of the leading non-zero digit, or nullopt-like false when all digits are 0.
bool LeadingDigitExponent(const DecimalText& d, long long& exponent) {
  const std::string_view parts[2] = {d.integerDigits, d.fractionDigits};
  long long position = static_cast<long long>(d.integerDigits.size()) - 1;
  for (std::string_view part : parts) {
    for (char c : part) {
      if (c != '0') {
        exponent = position + d.exponent;
        return true;
      }
      --position;
    }
  }
  return false;
}

// Every power of ten up to 10^22 is exact in a double.
constexpr std::array<double, 23> kPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long long kExactPowers = 22;

// Passes the digits from p on, gathering them into `whole` (which wraps beyond nineteen digits).
const char* TakeDigits(const char* p, const char* end, std::uint64_t& whole) {
  for (; p != end; ++p) {
    const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};  // wraps below '0'
    if (digit > 9) break;
    whole = whole * 10 + digit;
  }
  return p;
}

}  // namespace

bool ParseDecimalText(std::string_view text, DecimalText& parsed) {
  // One pass over the characters: every text read goes through here, fourteen to a figure.
  text = TrimBlanks(text);
  const char* p = text.data();
  const char* const end = p + text.size();
  parsed.negative = false;
  parsed.exponent = 0;
  if (p != end && (*p == '+' || *p == '-')) {
    parsed.negative = *p == '-';
    ++p;
  }
  parsed.magnitude = std::string_view(p, static_cast<std::size_t>(end - p));
  std::uint64_t whole = 0;
  const char* const integerStart = p;
  p = TakeDigits(p, end, whole);
  parsed.integerDigits = std::string_view(integerStart, static_cast<std::size_t>(p - integerStart));
  parsed.fractionDigits = {};
  if (p != end && *p == '.') {
    const char* const fractionStart = ++p;
    p = TakeDigits(p, end, whole);
    parsed.fractionDigits =
        std::string_view(fractionStart, static_cast<std::size_t>(p - fractionStart));
  }
  if (parsed.integerDigits.empty() && parsed.fractionDigits.empty()) return false;
  // Nineteen digits always fit in 64 bits; a whole number above 2^53 may not be exact in a double.
  const std::size_t digitCount = parsed.integerDigits.size() + parsed.fractionDigits.size();
  parsed.digits.reset();
  if (digitCount <= 19 && whole <= (std::uint64_t{1} << 53)) parsed.digits = whole;
  if (p != end && (*p == 'E' || *p == 'e')) {
    ++p;
    bool negativeExponent = false;
    if (p != end && (*p == '+' || *p == '-')) {
      negativeExponent = *p == '-';
      ++p;
    }
    if (p == end) return false;  // an exponent without digits; any other character fails below
    long long exponent = 0;
    for (; p != end && IsDigit(*p); ++p) {
      if (exponent < kExponentLimit) exponent = exponent * 10 + (*p - '0');
    }
    if (exponent > kExponentLimit) exponent = kExponentLimit;
    parsed.exponent = negativeExponent ? -exponent : exponent;
  }
  return p == end;
}

NumberReading ReadNumber(std::string_view text) {
  DecimalText parsed;
  if (!ParseDecimalText(text, parsed)) return {};
  return ReadNumber(parsed);
}

NumberReading ReadNumber(const DecimalText& parsed) {
  // The grammar is checked; from_chars reads exactly that grammar without the sign, correctly
  // rounded and without regard to the locale.
  const std::string_view body = parsed.magnitude;
  double magnitude = 0;
  const long long scale = parsed.exponent - static_cast<long long>(parsed.fractionDigits.size());
  if (parsed.digits && scale >= -kExactPowers && scale <= kExactPowers) {
    // The digits and the power of ten are both exact, so the one division or product is the
    // correctly rounded value, as from_chars gives it (the short way it takes itself).
    const double whole = static_cast<double>(*parsed.digits);
    const double power = kPowersOfTen[static_cast<std::size_t>(scale < 0 ? -scale : scale)];
    magnitude = scale < 0 ? whole / power : whole * power;
  } else if (const auto result = std::from_chars(body.data(), body.data() + body.size(), magnitude);
             result.ec == std::errc::result_out_of_range) {
    long long leading = 0;
    if (LeadingDigitExponent(parsed, leading) && leading > 0) {
      return {false, 0, FailureKind::Overflow};
    }
    magnitude = 0;  // below the smallest double
  } else if (result.ec != std::errc() || result.ptr != body.data() + body.size()) {
    return {};
  }
  return {true, parsed.negative ? -magnitude : magnitude, FailureKind::NotANumber};
}

double TextToNumber(std::string_view text) {
  const NumberReading reading = ReadNumber(text);
  if (!reading.ok) throw EvaluationFault{reading.failure};
  return reading.value;
}

std::size_t WriteNumberText(double x, char* out) {
  char* p = out;
  if (x == 0) {
    *p++ = '0';
    return 1;
  }
  if (std::isnan(x) || std::isinf(x)) {
    const std::string_view word = std::isnan(x) ? "NaN" : x < 0 ? "-Inf" : "Inf";
    return static_cast<std::size_t>(std::copy(word.begin(), word.end(), p) - out);
  }
  if (x < 0) {
    *p++ = '-';
    x = -x;
  }

  // The significant digits and the decimal exponent of x rounded to fifteen digits. The shortest
  // text that reads back as x is that rounding whenever it has fifteen digits or fewer: x lies
  // within half a unit in the last place of it, less than half a unit in the fifteenth digit.
  // Only longer shortest forms, and subnormal values, whose unit in the last place is no longer
  // relative to their size, need the slower rounding to a fixed precision.
  char buffer[40];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific);
  std::size_t mantissaEnd = static_cast<std::size_t>(std::find(buffer, result.ptr, 'e') - buffer);
  // More than fifteen digits besides the point, or subnormal.
  if (mantissaEnd > 16 || x < std::numeric_limits<double>::min()) {
    result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 14);
    mantissaEnd = static_cast<std::size_t>(std::find(buffer, result.ptr, 'e') - buffer);
  }
  char digits[16];
  std::size_t digitCount = 0;
  for (std::size_t i = 0; i < mantissaEnd; ++i) {
    if (buffer[i] != '.') digits[digitCount++] = buffer[i];
  }
  while (digitCount > 1 && digits[digitCount - 1] == '0') --digitCount;
  int exponent = 0;
  const char* exponentStart = buffer + mantissaEnd + 1;
  if (*exponentStart == '+') ++exponentStart;
  std::from_chars(exponentStart, result.ptr, exponent);
  // The largest doubles round to 1.79769313486232E+308, beyond the double range: such a text
  // would not read back. They are written one unit lower in the fifteenth digit.
  constexpr std::string_view kBeyondRange = "179769313486232";
  if (exponent == 308 && std::string_view(digits, digitCount) == kBeyondRange) {
    digits[digitCount - 1] = '1';
  }

  if (exponent < -4 || exponent >= 15) {
    *p++ = digits[0];
    if (digitCount > 1) {
      *p++ = '.';
      p = std::copy(digits + 1, digits + digitCount, p);
    }
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) *p++ = '0';
    p = std::to_chars(p, p + 4, magnitude).ptr;
  } else if (exponent < 0) {
    *p++ = '0';
    *p++ = '.';
    p = std::fill_n(p, -exponent - 1, '0');
    p = std::copy(digits, digits + digitCount, p);
  } else {
    const std::size_t wholeCount = static_cast<std::size_t>(exponent) + 1;
    if (digitCount <= wholeCount) {
      p = std::copy(digits, digits + digitCount, p);
      p = std::fill_n(p, wholeCount - digitCount, '0');
    } else {
      p = std::copy(digits, digits + wholeCount, p);
      *p++ = '.';
      p = std::copy(digits + wholeCount, digits + digitCount, p);
    }
  }
  return static_cast<std::size_t>(p - out);
}

std::string NumberToText(double x) {
  char text[kNumberTextCapacity];
  return std::string(text, WriteNumberText(x, text));
}

double TruncateTowardZero(double x) {
  return std::trunc(x);
}

namespace {

// The whole number nearest to x, ties to the even one; independent of the rounding mode.
double RoundToEvenWhole(double x) {
  double whole = std::floor(x);
  const double fraction = x - whole;  // exact: x and its floor are within one unit
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0)) whole += 1;
  return whole;
}

// Below this many units of the last decimal a rounded value is written from its integer units.
constexpr double kUnitsWrittenExactly = 1e15;

// The largest double over 10^d, for each d: a magnitude above it has no decimals to round, and its
// product with 10^d could overflow. Divided once here rather than at every rounding.
constexpr auto kLargestOverPower = [] {
  std::array<double, kPowersOfTen.size()> largest{};
  for (std::size_t d = 0; d < largest.size(); ++d) {
    largest[d] = std::numeric_limits<double>::max() / kPowersOfTen[d];
  }
  return largest;
}();

// Writes `magnitude` units of 1/divisor (a power of ten): the whole part, then the point and the
// fraction's digits without trailing zeros, if it has any.
[[gnu::always_inline]] inline char* WriteUnits(char* p, std::uint64_t magnitude,
                                               std::uint64_t divisor) {
  p = std::to_chars(p, p + 16, magnitude / divisor).ptr;
  const std::uint64_t fraction = magnitude % divisor;
  if (fraction == 0) return p;
  *p++ = '.';
  for (std::uint64_t place = divisor / 10; place > 0; place /= 10) {
    *p++ = static_cast<char>('0' + fraction / place % 10);
  }
  while (p[-1] == '0') --p;  // the fraction is not 0: a digit other than 0 stops this
  return p;
}

}  // namespace

double RoundHalfEven(double x, int decimals) {
  const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
  // A magnitude whose product would overflow has no decimals left to round.
  if (std::fabs(x) > kLargestOverPower[static_cast<std::size_t>(decimals)]) return x;
  return RoundToEvenWhole(x * scale) / scale;
}

std::size_t WriteRoundedNumberText(double x, int decimals, char* out) {
  const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
  if (std::fabs(x) > kLargestOverPower[static_cast<std::size_t>(decimals)]) {
    return WriteNumberText(x, out);
  }
  const double units = RoundToEvenWhole(x * scale);
  if (!(std::fabs(units) < kUnitsWrittenExactly)) return WriteNumberText(units / scale, out);
  // The rounded value is the double nearest to units / 10^decimals, a decimal of at most fifteen
  // digits; rounded to fifteen digits that double gives back exactly this decimal, so its digits
  // can be written from the integer units without the general conversion.
  if (units == 0) {
    out[0] = '0';
    return 1;
  }
  char* p = out;
  if (units < 0) *p++ = '-';
  const auto magnitude = static_cast<std::uint64_t>(std::fabs(units));
  // The decimals the results are shown with, each its own division by a constant.
  switch (decimals) {
    case 2:
      p = WriteUnits(p, magnitude, 100);
      break;
    case 3:
      p = WriteUnits(p, magnitude, 1000);
      break;
    case 4:
      p = WriteUnits(p, magnitude, 10000);
      break;
    default:
      p = WriteUnits(p, magnitude, static_cast<std::uint64_t>(scale));
  }
  return static_cast<std::size_t>(p - out);
}

}  // namespace velmora
