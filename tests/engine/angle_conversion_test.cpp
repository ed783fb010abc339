#include "angle_conversion.h"

#include <gtest/gtest.h>

#include <limits>

#include "fault_of.h"
#include "run_failure.h"

namespace velmora {
namespace {

TEST(DmsToDegrees, PackedAnglesToDecimalDegrees) {
  struct Case {
    const char* text;
    double degrees;
  };
  const Case cases[] = {
      {"30.1530", 30.258333333333333},
      {"30.153", 30.258333333333333},
      {"2.3", 2.5},                       // F = 230 from the digits, not 100 x 2.3
      {"0.2900", 0.48333333333333334},    // 29/60
      {"30.5", 30.833333333333332},       // 30 deg 50 min
      {"30.153045", 30.258458333333337},  // fractional seconds
      {"179.5959", 179.9997222222222},    // the prescribed order, one ulp below 179.99972222222222
      {"-30.1530", -30.258333333333333},
      {"30.7580", 31.272222222222222},  // minutes and seconds carry over unchecked
      {"90", 90},
      {"0", 0},
      {"3.01530E1", 30.258333333333333},  // exponent form: D and F from the shifted digits
      {"3015.30E-2", 30.258333333333333},
      {"  42.1745 ", 42.295833333333334},
      {"400.0000", 400},  // no reduction to a full turn
      // More digits than 2^53 holds: D and F are taken digit by digit.
      {"179.59590000000000000000", 179.9997222222222},
      {"3.0153000000000000000000E1", 30.258333333333333},
      {"0.00000000000000000000301530E22", 30.258333333333333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DmsToDegrees(c.text), c.degrees);
  }
}

TEST(DmsToDegrees, ATextThatIsNoNumberFails) {
  for (const char* text : {"", "abc", "42°17'45\"", "42,1745"}) {
    SCOPED_TRACE(text);
    const auto fault = FaultOf([&] { DmsToDegrees(text); });
    ASSERT_TRUE(fault) << "converted";
    EXPECT_EQ(fault->kind, FailureKind::NotANumber);
  }
}

TEST(DmsToDegrees, HugeAnglesConvertWithoutFailing) {
  // Degrees far beyond a turn are taken at face value; only the double range limits them.
  EXPECT_DOUBLE_EQ(DmsToDegrees("1E+200"), 1e200);
  EXPECT_DOUBLE_EQ(DmsToDegrees("-1E+300"), -1e300);
}

// Degrees built exactly from D, M and S, so each case says which packed text it stands for.
constexpr double Degrees(double d, double m, double s) {
  return d + m / 60 + s / 3600;
}

TEST(DegreesToPackedText, RoundsHalfEvenInTheLastUnitThenCarries) {
  struct Case {
    double degrees;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {42.295833333333334, 0, "42.1745"},
      {Degrees(42, 17, 44.98), 2, "42.174498"},
      {Degrees(42, 17, 44.98), 1, "42.17450"},
      // 59.995" lies on a tie of the hundredths; its double lies just below it. Just above the
      // tie it carries into the next minute, 59' with it into the next degree.
      {Degrees(0, 0, 59.995), 2, "0.005999"},
      {Degrees(0, 0, 59.9951), 2, "0.010000"},
      {Degrees(12, 59, 59.9951), 2, "13.000000"},
      {Degrees(12, 59, 59.9951), 3, "12.5959995"},
      {Degrees(359, 59, 59.996), 2, "0.000000"},    // the wrap at 360 degrees
      {Degrees(359, 59, 59.994), 2, "359.595999"},  // just below it
      {360, 0, "0.0000"},
      {720.5, 0, "0.3000"},
      {Degrees(0, 0, 0.5), 0, "0.0000"},  // a tie goes to the even second
      {Degrees(0, 0, 1.5), 0, "0.0002"},
      {Degrees(0, 0, 2.5), 0, "0.0002"},
      {0.125, 0, "0.0730"},                    // 7' 30" exactly
      {-0.5, 0, "359.3000"},                   // a negative angle wraps like an azimuth
      {-Degrees(0, 0, 0.004), 2, "0.000000"},  // rounds to zero, never below it
      {-Degrees(0, 0, 0.006), 2, "359.595999"},
      {Degrees(90, 5, 7.123456), 6, "90.0507123456"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DegreesToPackedText(c.degrees, c.decimals), c.text);
  }
}

TEST(DegreesToPackedText, ReadsBackAsTheSameAngle) {
  for (const char* text : {"42.1745", "47.3529", "179.5959", "0.0001", "359.5959", "90.0000"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(DegreesToPackedText(DmsToDegrees(text), 0), text);
  }
}

TEST(DegreesToPackedText, NoTextForAnAngleThatIsNotFinite) {
  EXPECT_EQ(DegreesToPackedText(std::numeric_limits<double>::infinity(), 2), "");
  EXPECT_EQ(DegreesToPackedText(std::numeric_limits<double>::quiet_NaN(), 2), "");
}

}  // namespace
}  // namespace velmora
