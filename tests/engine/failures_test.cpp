// Every way a run can fail: the kind, where it stopped, and exactly the texts formed before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "fault_of.h"
#include "new_point.h"
#include "run.h"
#include "second_group_solution.h"
#include "worked_example.h"

namespace velmora {
namespace {

// Where a run stops: the step, and the angle, coordinate or shown quantity it names.
struct Place {
  RunStep step;
  int angle = 0;
  std::optional<Coordinate> coordinate = std::nullopt;
  std::optional<Quantity> quantity = std::nullopt;
};

struct FailureCase {
  const char* name;
  KnownPoints known;
  std::array<std::string_view, 8> angles;
  FailureKind kind;
  Place place;
  std::vector<Quantity> written;  // the result texts formed before the failure, in order
};

const KnownPoints kKnown = worked_example::Known();
constexpr std::array<std::string_view, 8> kAngles = worked_example::kAngles;

std::array<std::string_view, 8> With(int i, std::string_view text) {
  auto angles = kAngles;
  angles[static_cast<std::size_t>(i - 1)] = text;
  return angles;
}

KnownPoints WithCoordinate(Coordinate coordinate, const char* text) {
  KnownPoints known = kKnown;
  known.*kCoordinateTexts[static_cast<std::size_t>(coordinate)] = text;
  return known;
}

using Q = Quantity;

TEST(RunFailures, StopAtTheFailingStepWithTheTextsFormedBefore) {
  const std::vector<Quantity> closures = {Q::W1,      Q::W2,           Q::WFixedA,
                                          Q::WFixedB, Q::WTriangleABC, Q::WPole};
  std::vector<Quantity> reciprocals = closures;
  reciprocals.insert(reciprocals.end(), {Q::InvPb, Q::InvPs});
  std::vector<Quantity> toMb = reciprocals;
  toMb.push_back(Q::Mb);
  const FailureCase cases[] = {
      {"angle that is no number",
       kKnown,
       With(3, "47.36l3"),
       FailureKind::NotANumber,
       {RunStep::ObservedAngle, 3},
       {}},
      {"cancelled angle prompt",
       kKnown,
       With(8, ""),
       FailureKind::NotANumber,
       {RunStep::ObservedAngle, 8},
       {}},
      {"angle of zero degrees",
       kKnown,
       With(5, "0"),
       FailureKind::DivisionByZero,
       {RunStep::PoleCoefficient, 5},
       {}},
      {"angle of minus zero",
       kKnown,
       With(2, "-0.0000"),
       FailureKind::DivisionByZero,
       {RunStep::PoleCoefficient, 2},
       {}},
      {"angle beyond the double range",
       kKnown,
       With(1, "1E+400"),
       FailureKind::Overflow,
       {RunStep::ObservedAngle, 1},
       {}},
      // The four angles of ABP sum to 6E+304 degrees: 3600 w1 is beyond the double range.
      {"closure w1 beyond the double range",
       kKnown,
       {"1.5E+304", "1.5E+304", "1.5E+304", "1.5E+304", "44.5957", "44.5315", "45.0646", "45.0005"},
       FailureKind::Overflow,
       {.step = RunStep::FirstGroup, .quantity = Q::W1},
       {}},
      // w1 shows 3.6E+203 seconds; its square overflows before w2 is formed.
      {"huge angle in ABP",
       kKnown,
       With(1, "1E+200"),
       FailureKind::Overflow,
       {.step = RunStep::FirstGroup, .quantity = Q::W2},
       {Q::W1}},
      // w2 is shown; its square overflows after it, still within the first group.
      {"huge angle in BCP",
       kKnown,
       With(5, "1E+200"),
       FailureKind::Overflow,
       {.step = RunStep::FirstGroup, .quantity = Q::W2},
       {Q::W1, Q::W2}},
      {"coordinate that is no number",
       WithCoordinate(Coordinate::Yb, "4OOO"),
       kAngles,
       FailureKind::NotANumber,
       {.step = RunStep::KnownSides, .coordinate = Coordinate::Yb},
       {Q::W1, Q::W2}},
      {"empty coordinate",
       WithCoordinate(Coordinate::Xa, ""),
       kAngles,
       FailureKind::NotANumber,
       {.step = RunStep::KnownSides, .coordinate = Coordinate::Xa},
       {Q::W1, Q::W2}},
      {"coordinate beyond the double range",
       WithCoordinate(Coordinate::Xc, "-2E+308"),
       kAngles,
       FailureKind::Overflow,
       {.step = RunStep::KnownSides, .coordinate = Coordinate::Xc},
       {Q::W1, Q::W2}},
      {"coordinates whose squares overflow",
       WithCoordinate(Coordinate::Xa, "1E+300"),
       kAngles,
       FailureKind::Overflow,
       {RunStep::KnownSides},
       {Q::W1, Q::W2}},
      // dX squared of side AB overflows first; then BC, whose dY is all of its length, has an
      // arcsine whose cosine is 0. The overflow is named, not the division that came after it.
      {"overflow before a division by zero",
       {"1E+300", "3000", "6200", "1E+154", "5100", "5200"},
       kAngles,
       FailureKind::Overflow,
       {RunStep::KnownSides},
       {Q::W1, Q::W2}},
      // B to A so nearly due west that s s rounds to 1: the arcsine has no quotient.
      {"known direction nearly due west",
       WithCoordinate(Coordinate::Xa, "6200.000000001"),
       kAngles,
       FailureKind::DivisionByZero,
       {RunStep::KnownSides},
       {Q::W1, Q::W2}},
      // Both triangles close, but b1 + b2 + b7 + b8 is 6.8E+304 degrees.
      {"closure w(3) beyond the double range",
       kKnown,
       {"1.7E+304", "1.7E+304", "-1.7E+304", "-1.7E+304", "-1.7E+304", "-1.7E+304", "1.7E+304",
        "1.7E+304"},
       FailureKind::Overflow,
       {.step = RunStep::SecondGroupClosures, .quantity = Q::WTriangleABC},
       {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB}},
      // b6 of -10 degrees keeps triangle BCP closed, but log sin b6 has no value.
      {"adjusted angle with a negative sine",
       kKnown,
       {"42.1745", "47.3529", "47.3613", "42.3039", "100", "-10", "45", "45"},
       FailureKind::InvalidArgument,
       {.step = RunStep::SecondGroupClosures, .quantity = Q::WPole},
       {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC}},
      // b6 of 2 degrees loses a quarter of w2 = 8 degrees and comes out exactly 0: the logarithm
      // of its sine has no value.
      {"adjusted angle of exactly zero",
       kKnown,
       {"42.1745", "47.3529", "47.3613", "42.3039", "60", "2", "60", "66"},
       FailureKind::InvalidArgument,
       {.step = RunStep::SecondGroupClosures, .quantity = Q::WPole},
       {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC}},
      // b1 and b3 of 3E-307 give pole coefficients near 1.4E+308, whose sum overflows.
      {"pole coefficients beyond the double range",
       kKnown,
       {"3E-307", "90", "3E-307", "90", "44.5957", "44.5315", "45.0646", "45.0005"},
       FailureKind::Overflow,
       {RunStep::ConditionMatrix},
       closures},
      {"side coefficient beyond the double range",
       kKnown,
       {"45", "45", "45", "45", "1E-306", "30", "60", "30"},
       FailureKind::Overflow,
       {RunStep::WeightFunctions},
       closures},
      {"normal matrix beyond the double range",
       kKnown,
       {"45", "1E-306", "45", "45", "60", "30", "60", "30"},
       FailureKind::Overflow,
       {RunStep::NormalMatrix},
       closures},
      // The reduced fourth pivot comes out exactly zero.
      {"zero pivot",
       {"1000.53", "2000.25", "2200", "3100", "1150", "4150"},
       {"42.1750", "47.3529", "-408.12331", "42.3039", "44.59570", "44.5315", "180", "45.0001"},
       FailureKind::DivisionByZero,
       {.step = RunStep::WeightReciprocals, .quantity = Q::InvPb},
       closures},
      // b8 is minus b5 + b6, so w2 stays at -180 degrees while b1 + b8 is 1.08E+304 degrees: w(2)
      // and w(3) come out near 3.9E+307 seconds, and the correlates beyond the double range.
      {"correlates beyond the double range",
       kKnown,
       {"42.1745", "47.3529", "47.3613", "42.3039", "-5.4E+303", "-5.4E+303", "90", "1.08E+304"},
       FailureKind::Overflow,
       {RunStep::Correlates},
       reciprocals},
      // The same with w(2) and w(3) near 1.4E+307 seconds: the correlates are finite, the squares
      // of the corrections are not.
      {"corrections beyond the double range",
       kKnown,
       {"42.1745", "47.3529", "47.3613", "42.3039", "-2E+303", "-2E+303", "90", "4E+303"},
       FailureKind::Overflow,
       {RunStep::SecondGroupCorrections},
       reciprocals},
      // b2 of 1E+20 degrees swamps triangle ABP: the adjustment leaves all four of its angles at
      // exactly 0, and the sine rule at P divides by the sine of b4.
      {"triangle degenerate at P",
       kKnown,
       {"42.1745", "1E+20", "47.3613", "42.3039", "44.5957", "44.5315", "1E-100", "45.0005"},
       FailureKind::DivisionByZero,
       {RunStep::NewPoint},
       reciprocals},
      {"unit-weight error beyond the double range",
       kKnown,
       {"42.1745", "3.2E+150", "47.3613", "42.3039", "44.5957", "3.2E+150", "45.0646", "45.0005"},
       FailureKind::Overflow,
       {.step = RunStep::Accuracy, .quantity = Q::Mb},
       {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC, Q::WPole, Q::InvPb, Q::InvPs}},
      // b4 of 180 degrees: 1/Ps comes out exactly 0, and with it mLogSide.
      {"no relative side error",
       kKnown,
       {"45", "45", "45", "180", "60", "30", "60", "30"},
       FailureKind::DivisionByZero,
       {.step = RunStep::Accuracy, .quantity = Q::InvM},
       {Q::W1, Q::W2, Q::WFixedA, Q::WFixedB, Q::WTriangleABC, Q::WPole, Q::InvPb, Q::InvPs,
        Q::Mb}},
      // md, about 3.9E+153 seconds times 9.6E+153 metres, overflows while the error of the side,
      // 9.2E+153, does not. md is formed before 1/m is shown, so the run stops before either
      // text, at the first quantity of the step not yet shown.
      {"point error beyond the double range",
       WithCoordinate(Coordinate::Xb, "1E+154"),
       With(1, "3.2E+150"),
       FailureKind::Overflow,
       {.step = RunStep::Accuracy, .quantity = Q::InvM},
       toMb},
      // b2 near 180 degrees gives 1/Ps of about -65536, whose square root has no value.
      {"negative weight reciprocal of the side",
       kKnown,
       {"42.1745", "179.5959", "47.3613", "42.3039", "180", "44.5315", "45.0646", "45.0005"},
       FailureKind::InvalidArgument,
       {.step = RunStep::Accuracy, .quantity = Q::InvM},
       toMb},
      // A and B coincide, so the shortest side is 0, and b4 of 180 degrees makes mLogSide 0: zero
      // divided by zero is a division by zero too.
      {"zero side over a zero error",
       {"5000", "3000", "5000", "3000", "5100", "5200"},
       {"45", "45", "45", "180", "60", "30", "60", "30"},
       FailureKind::DivisionByZero,
       {.step = RunStep::Accuracy, .quantity = Q::InvM},
       toMb},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
    const RunResult run = RunWhole(c.known, observed);
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->kind, c.kind);
    EXPECT_EQ(run.failure->step, c.place.step);
    EXPECT_EQ(run.failure->angle, c.place.angle);
    EXPECT_EQ(run.failure->coordinate, c.place.coordinate);
    EXPECT_EQ(run.failure->quantity, c.place.quantity);
    std::vector<Quantity> written;
    for (const ResultText& t : run.texts) written.push_back(t.quantity);
    EXPECT_EQ(written, c.written);
  }
}

// The extremes of an angle's value: each fails as its own kind, at the step that meets it.
TEST(RunFailures, ExtremeAngleValuesFailAsTheirKind) {
  struct Case {
    const char* text;
    FailureKind kind;
    RunStep step;
  };
  const Case cases[] = {
      {"1E+309", FailureKind::Overflow, RunStep::ObservedAngle},  // no double at all
      {"-1E+309", FailureKind::Overflow, RunStep::ObservedAngle},
      {"1E+308", FailureKind::Overflow, RunStep::ObservedAngle},    // D.MMSS x 10^4 overflows
      {"1E-320", FailureKind::Overflow, RunStep::PoleCoefficient},  // 1 / tan b overflows
      {"0.0000", FailureKind::DivisionByZero, RunStep::PoleCoefficient},
      {"1E-400", FailureKind::DivisionByZero, RunStep::PoleCoefficient},  // reads as zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const RunResult run = RunWhole(kKnown, [&] {
      ObservedAngles observed = worked_example::Observed();
      observed[4] = c.text;
      return observed;
    }());
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->kind, c.kind);
    EXPECT_EQ(run.failure->step, c.step);
    EXPECT_EQ(run.failure->angle, 4);
  }
}

// Of several bad inputs, a run names the one it meets first: the coordinates in the order they
// are entered, whatever their kind, and the angles one by one.
TEST(RunFailures, OfSeveralBadInputsTheFirstIsNamed) {
  struct Case {
    std::vector<std::pair<Coordinate, const char*>> bad;
    FailureKind kind;
    Coordinate named;
  };
  const Case cases[] = {
      {{{Coordinate::Yb, "4O00"}, {Coordinate::Xc, "1E+400"}},
       FailureKind::NotANumber,
       Coordinate::Yb},
      {{{Coordinate::Xa, "1E+400"}, {Coordinate::Yc, "abc"}},
       FailureKind::Overflow,
       Coordinate::Xa},
      {{{Coordinate::Yc, ""}, {Coordinate::Xc, "x"}}, FailureKind::NotANumber, Coordinate::Xc},
      {{{Coordinate::Ya, "-"}, {Coordinate::Xb, "1E+400"}, {Coordinate::Yb, "y"}},
       FailureKind::NotANumber,
       Coordinate::Ya},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.named));
    KnownPoints known = kKnown;
    for (const auto& [coordinate, text] : c.bad) {
      known.*kCoordinateTexts[static_cast<std::size_t>(coordinate)] = text;
    }
    const RunResult run = RunWhole(known, worked_example::Observed());
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->kind, c.kind);
    EXPECT_EQ(run.failure->step, RunStep::KnownSides);
    EXPECT_EQ(run.failure->coordinate, c.named);
  }
  // Two bad angles: the run stops at the first, the second is never asked.
  ObservedAngles observed = worked_example::Observed();
  observed[6] = "0";
  observed[3] = "abc";
  const RunResult run = RunWhole(kKnown, observed);
  ASSERT_TRUE(run.failure);
  EXPECT_EQ(run.failure->kind, FailureKind::NotANumber);
  EXPECT_EQ(run.failure->angle, 3);
  EXPECT_EQ(run.angles.size(), 3u);
}

TEST(RunFailures, HugeAngleShowsItsClosureBeforeTheOverflow) {
  struct Case {
    std::array<std::string_view, 8> angles;
    std::string_view w1;
  };
  const Case cases[] = {
      {With(1, "1E+200"), "   3.6E+203 秒"},
      // 3600 w1 near the top of the double range, shown as it is: a hundred times it, which the
      // rounding to two decimals would form, overflows.
      {{"1E+304", "1E+304", "1E+304", "1E+304", "44.5957", "44.5315", "45.0646", "45.0005"},
       "   1.44E+308 秒"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
    const RunResult run = RunWhole(kKnown, observed);
    ASSERT_EQ(run.texts.size(), 1u);
    EXPECT_EQ(run.texts[0].text, c.w1);
  }
}

TEST(RunFailures, AllCorrectionsZeroLeavesNoRelativeSideError) {
  // No correction at all makes mb and so mLogSide 0: mb is shown, then 1/m divides by zero.
  AdjustmentWork work{};
  work.Sab = work.Sbc = work.Sac = 1000;
  work.Sbp = 2000;
  work.invPb = 0.25;
  work.invPs = 1.1;
  Outbox out;
  ClearFloatingPointFaults();
  const auto fault = FaultOf([&] { AssessAccuracy(work, out); });
  ASSERT_TRUE(fault) << "no failure";
  EXPECT_EQ(fault->kind, FailureKind::DivisionByZero);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].quantity, Quantity::Mb);
  EXPECT_EQ(out[0].text, " 0 秒");
}

TEST(RunFailures, AnOverflowIsNamedBeforeTheDivisionByZeroItPrecedes) {
  // Each stage overflows first and divides by zero later within the same stage.
  struct Case {
    const char* name;
    std::function<void()> evaluate;
  };
  const Case cases[] = {
      {"new point: Sap overflows over the sine of b4, then the sine of b5 is 0",
       [] {
         AdjustmentWork work{};
         work.Sab = work.Sbc = 1000;
         work.B[1] = work.B[2] = work.B[3] = 45;
         work.B[4] = 1E-306;
         ComputeNewPoint(work);
       }},
      {"accuracy: md overflows, then 1/m divides by a zero error of the side",
       [] {
         AdjustmentWork work{};
         work.firstVv = 6E+20;
         work.Sab = work.Sbc = work.Sac = 1000;
         work.Sbp = 1E+300;
         work.invPb = 1;
         Outbox out;
         AssessAccuracy(work, out);
       }},
      {"normal equations: the right-hand side overflows, then the fourth pivot is 0",
       [] {
         Matrix<6, 6> N{};
         N[1][1] = N[2][2] = N[3][3] = 1;
         N[1][4] = 1E+10;
         N[4][4] = 1E+20;
         N[1][5] = 1E+300;
         SolveNormalEquations(N);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFloatingPointFaults();
    const auto fault = FaultOf(c.evaluate);
    ASSERT_TRUE(fault) << "no failure";
    EXPECT_EQ(fault->kind, FailureKind::Overflow);
  }
  ClearFloatingPointFaults();
}

TEST(RunFailures, ZeroPivotDividesByZero) {
  AdjustmentWork work{};
  work.normalMatrix[2][2] = 1;
  work.normalMatrix[3][3] = 1;
  work.normalMatrix[4][4] = 1;
  work.normalMatrix[1][5] = 1;
  const auto fault = FaultOf([&] { SolveNormalEquations(work.normalMatrix); });
  ASSERT_TRUE(fault) << "no failure";
  EXPECT_EQ(fault->kind, FailureKind::DivisionByZero);
}

TEST(RunFailures, ARunStartsWithClearFaultFlags) {
  // A fault raised outside the engine (by the window between two prompts, say) is not the run's.
  volatile double huge = 1e308;
  volatile double overflowed = huge * 10;
  (void)overflowed;
  EXPECT_FALSE(RunWhole(kKnown, worked_example::Observed()).failure);
}

}  // namespace
}  // namespace velmora
