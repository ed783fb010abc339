// Every way a run can fail, typed once: the inputs, what the engine reports (the kind, the step
// and the angle, coordinate or shown quantity it names, the result texts formed before it) and
// where the window's message says the run stopped. The engine tests check the report, the window
// tests the message and the fields.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "run.h"
#include "worked_example.h"

namespace velmora::failure_figures {

// Where a run stops: the step, and the angle, coordinate or shown quantity it names.
struct Place {
  RunStep step;
  int angle = 0;
  std::optional<Coordinate> coordinate = std::nullopt;
  std::optional<Quantity> quantity = std::nullopt;
};

struct FailureFigure {
  const char* name;
  KnownPoints known;
  std::array<std::string_view, 8> angles;
  FailureKind kind;
  Place place;
  std::vector<Quantity> written;  // the result texts formed before the failure, in order
  std::string_view placeText;     // the place as the failure message names it
};

inline const KnownPoints kKnown = worked_example::Known();
inline constexpr std::array<std::string_view, 8> kAngles = worked_example::kAngles;

// The worked example's angles with angle i (1..8) replaced.
inline std::array<std::string_view, 8> With(int i, std::string_view text) {
  auto angles = kAngles;
  angles[static_cast<std::size_t>(i - 1)] = text;
  return angles;
}

// The worked example's known points with one coordinate replaced.
inline KnownPoints WithCoordinate(Coordinate coordinate, const char* text) {
  KnownPoints known = kKnown;
  known.*kCoordinateTexts[static_cast<std::size_t>(coordinate)] = text;
  return known;
}

using Q = Quantity;
inline const std::vector<Quantity> kClosures = {Q::W1,      Q::W2,           Q::WFixedA,
                                                Q::WFixedB, Q::WTriangleABC, Q::WPole};
inline const std::vector<Quantity> kToReciprocals = {
    Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC, Q::WPole, Q::InvPb, Q::InvPs};
inline const std::vector<Quantity> kToMb = {
    Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC, Q::WPole, Q::InvPb, Q::InvPs, Q::Mb};

inline const std::vector<FailureFigure> kFailures = {
    {"angle that is no number",
     kKnown,
     With(3, "47.36l3"),
     FailureKind::NotANumber,
     {RunStep::ObservedAngle, 3},
     {},
     "观测角 B(3)"},
    {"cancelled angle prompt",
     kKnown,
     With(8, ""),
     FailureKind::NotANumber,
     {RunStep::ObservedAngle, 8},
     {},
     "观测角 B(8)"},
    {"angle of zero degrees",
     kKnown,
     With(5, "0"),
     FailureKind::DivisionByZero,
     {RunStep::PoleCoefficient, 5},
     {},
     "观测角 B(5) 的极条件系数"},
    {"angle of minus zero",
     kKnown,
     With(2, "-0.0000"),
     FailureKind::DivisionByZero,
     {RunStep::PoleCoefficient, 2},
     {},
     "观测角 B(2) 的极条件系数"},
    {"angle beyond the double range",
     kKnown,
     With(1, "1E+400"),
     FailureKind::Overflow,
     {RunStep::ObservedAngle, 1},
     {},
     "观测角 B(1)"},
    {"last angle beyond the double range",
     kKnown,
     With(8, "1E+400"),
     FailureKind::Overflow,
     {RunStep::ObservedAngle, 8},
     {},
     "观测角 B(8)"},
    // The four angles of ABP sum to 6E+304 degrees: 3600 w1 is beyond the double range.
    {"closure w1 beyond the double range",
     kKnown,
     {"1.5E+304", "1.5E+304", "1.5E+304", "1.5E+304", "44.5957", "44.5315", "45.0646", "45.0005"},
     FailureKind::Overflow,
     {.step = RunStep::FirstGroup, .quantity = Q::W1},
     {},
     "三角形闭合差 w1"},
    // w1 shows 3.6E+203 seconds; its square overflows before w2 is formed.
    {"huge angle in ABP",
     kKnown,
     With(1, "1E+200"),
     FailureKind::Overflow,
     {.step = RunStep::FirstGroup, .quantity = Q::W2},
     {Q::W1},
     "三角形闭合差 w2"},
    // w2 is shown; its square overflows after it, still within the first group.
    {"huge angle in BCP",
     kKnown,
     With(5, "1E+200"),
     FailureKind::Overflow,
     {.step = RunStep::FirstGroup, .quantity = Q::W2},
     {Q::W1, Q::W2},
     "三角形闭合差 w2"},
    {"coordinate that is no number",
     WithCoordinate(Coordinate::Yb, "4OOO"),
     kAngles,
     FailureKind::NotANumber,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Yb},
     {Q::W1, Q::W2},
     "B点横座标 Yb"},
    {"empty coordinate",
     WithCoordinate(Coordinate::Xa, ""),
     kAngles,
     FailureKind::NotANumber,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Xa},
     {Q::W1, Q::W2},
     "A点纵座标 Xa"},
    {"coordinate beyond the double range",
     WithCoordinate(Coordinate::Xc, "-2E+308"),
     kAngles,
     FailureKind::Overflow,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Xc},
     {Q::W1, Q::W2},
     "C点纵座标 Xc"},
    {"Ya that is no number",
     WithCoordinate(Coordinate::Ya, "x"),
     kAngles,
     FailureKind::NotANumber,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Ya},
     {Q::W1, Q::W2},
     "A点横座标 Ya"},
    {"Xb that is no number",
     WithCoordinate(Coordinate::Xb, "x"),
     kAngles,
     FailureKind::NotANumber,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Xb},
     {Q::W1, Q::W2},
     "B点纵座标 Xb"},
    {"Yc that is no number",
     WithCoordinate(Coordinate::Yc, "x"),
     kAngles,
     FailureKind::NotANumber,
     {.step = RunStep::KnownSides, .coordinate = Coordinate::Yc},
     {Q::W1, Q::W2},
     "C点横座标 Yc"},
    {"coordinates whose squares overflow",
     WithCoordinate(Coordinate::Xa, "1E+300"),
     kAngles,
     FailureKind::Overflow,
     {RunStep::KnownSides},
     {Q::W1, Q::W2},
     "已知边长和方位角"},
    // dX squared of side AB overflows first; then BC, whose dY is all of its length, has an
    // arcsine whose cosine is 0. The overflow is named, not the division that came after it.
    {"overflow before a division by zero",
     {"1E+300", "3000", "6200", "1E+154", "5100", "5200"},
     kAngles,
     FailureKind::Overflow,
     {RunStep::KnownSides},
     {Q::W1, Q::W2},
     "已知边长和方位角"},
    // B to A so nearly due west that s s rounds to 1: the arcsine has no quotient.
    {"known direction nearly due west",
     WithCoordinate(Coordinate::Xa, "6200.000000001"),
     kAngles,
     FailureKind::DivisionByZero,
     {RunStep::KnownSides},
     {Q::W1, Q::W2},
     "已知边长和方位角"},
    // Both triangles close, but b1 + b2 + b7 + b8 is 6.8E+304 degrees.
    {"closure w(3) beyond the double range",
     kKnown,
     {"1.7E+304", "1.7E+304", "-1.7E+304", "-1.7E+304", "-1.7E+304", "-1.7E+304", "1.7E+304",
      "1.7E+304"},
     FailureKind::Overflow,
     {.step = RunStep::SecondGroupClosures, .quantity = Q::WTriangleABC},
     {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB},
     "三角形闭合差 w(3)"},
    // b6 of -10 degrees keeps triangle BCP closed, but log sin b6 has no value.
    {"adjusted angle with a negative sine",
     kKnown,
     {"42.1745", "47.3529", "47.3613", "42.3039", "100", "-10", "45", "45"},
     FailureKind::InvalidArgument,
     {.step = RunStep::SecondGroupClosures, .quantity = Q::WPole},
     {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC},
     "极条件闭合差 w(4)"},
    // b6 of 2 degrees loses a quarter of w2 = 8 degrees and comes out exactly 0: the logarithm
    // of its sine has no value.
    {"adjusted angle of exactly zero",
     kKnown,
     {"42.1745", "47.3529", "47.3613", "42.3039", "60", "2", "60", "66"},
     FailureKind::InvalidArgument,
     {.step = RunStep::SecondGroupClosures, .quantity = Q::WPole},
     {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC},
     "极条件闭合差 w(4)"},
    // b1 and b3 of 3E-307 give pole coefficients near 1.4E+308, whose sum overflows.
    {"pole coefficients beyond the double range",
     kKnown,
     {"3E-307", "90", "3E-307", "90", "44.5957", "44.5315", "45.0646", "45.0005"},
     FailureKind::Overflow,
     {RunStep::ConditionMatrix},
     kClosures,
     "第二组条件方程式系数"},
    {"side coefficient beyond the double range",
     kKnown,
     {"45", "45", "45", "45", "1E-306", "30", "60", "30"},
     FailureKind::Overflow,
     {RunStep::WeightFunctions},
     kClosures,
     "权函数式系数"},
    {"normal matrix beyond the double range",
     kKnown,
     {"45", "1E-306", "45", "45", "60", "30", "60", "30"},
     FailureKind::Overflow,
     {RunStep::NormalMatrix},
     kClosures,
     "法方程式"},
    // The reduced fourth pivot comes out exactly zero.
    {"zero pivot",
     {"1000.53", "2000.25", "2200", "3100", "1150", "4150"},
     {"42.1750", "47.3529", "-408.12331", "42.3039", "44.59570", "44.5315", "180", "45.0001"},
     FailureKind::DivisionByZero,
     {.step = RunStep::WeightReciprocals, .quantity = Q::InvPb},
     kClosures,
     "单位权方位角权倒数 1/Pb"},
    // b8 is minus b5 + b6, so w2 stays at -180 degrees while b1 + b8 is 1.08E+304 degrees: w(2)
    // and w(3) come out near 3.9E+307 seconds, and the correlates beyond the double range.
    {"correlates beyond the double range",
     kKnown,
     {"42.1745", "47.3529", "47.3613", "42.3039", "-5.4E+303", "-5.4E+303", "90", "1.08E+304"},
     FailureKind::Overflow,
     {RunStep::Correlates},
     kToReciprocals,
     "法方程式的联系数"},
    // The same with w(2) and w(3) near 1.4E+307 seconds: the correlates are finite, the squares
    // of the corrections are not.
    {"corrections beyond the double range",
     kKnown,
     {"42.1745", "47.3529", "47.3613", "42.3039", "-2E+303", "-2E+303", "90", "4E+303"},
     FailureKind::Overflow,
     {RunStep::SecondGroupCorrections},
     kToReciprocals,
     "第二组改正数"},
    // b2 of 1E+20 degrees swamps triangle ABP: the adjustment leaves all four of its angles at
    // exactly 0, and the sine rule at P divides by the sine of b4.
    {"triangle degenerate at P",
     kKnown,
     {"42.1745", "1E+20", "47.3613", "42.3039", "44.5957", "44.5315", "1E-100", "45.0005"},
     FailureKind::DivisionByZero,
     {RunStep::NewPoint},
     kToReciprocals,
     "待定点座标"},
    {"unit-weight error beyond the double range",
     kKnown,
     {"42.1745", "3.2E+150", "47.3613", "42.3039", "44.5957", "3.2E+150", "45.0646", "45.0005"},
     FailureKind::Overflow,
     {.step = RunStep::Accuracy, .quantity = Q::Mb},
     kToReciprocals,
     "单位权测角中误差 mb"},
    // b4 of 180 degrees: 1/Ps comes out exactly 0, and with it mLogSide.
    {"no relative side error",
     kKnown,
     {"45", "45", "45", "180", "60", "30", "60", "30"},
     FailureKind::DivisionByZero,
     {.step = RunStep::Accuracy, .quantity = Q::InvM},
     kToMb,
     "边长相对中误差 1/m"},
    // md, about 3.9E+153 seconds times 9.6E+153 metres, overflows while the error of the side,
    // 9.2E+153, does not. md is formed before 1/m is shown, so the run stops before either
    // text, at the first quantity of the step not yet shown.
    {"point error beyond the double range",
     WithCoordinate(Coordinate::Xb, "1E+154"),
     With(1, "3.2E+150"),
     FailureKind::Overflow,
     {.step = RunStep::Accuracy, .quantity = Q::InvM},
     kToMb,
     "边长相对中误差 1/m"},
    // b2 near 180 degrees gives 1/Ps of about -65536, whose square root has no value.
    {"negative weight reciprocal of the side",
     kKnown,
     {"42.1745", "179.5959", "47.3613", "42.3039", "180", "44.5315", "45.0646", "45.0005"},
     FailureKind::InvalidArgument,
     {.step = RunStep::Accuracy, .quantity = Q::InvM},
     kToMb,
     "边长相对中误差 1/m"},
    // A and B coincide, so the shortest side is 0, and b4 of 180 degrees makes mLogSide 0: zero
    // divided by zero is a division by zero too.
    {"zero side over a zero error",
     {"5000", "3000", "5000", "3000", "5100", "5200"},
     {"45", "45", "45", "180", "60", "30", "60", "30"},
     FailureKind::DivisionByZero,
     {.step = RunStep::Accuracy, .quantity = Q::InvM},
     kToMb,
     "边长相对中误差 1/m"},
};

}  // namespace velmora::failure_figures
