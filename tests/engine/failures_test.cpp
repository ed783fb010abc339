// Every way a run can fail: the kind, where it stopped, and exactly the texts formed before it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "accuracy.h"
#include "failure_figures.h"
#include "fault_of.h"
#include "new_point.h"
#include "run.h"
#include "second_group_solution.h"
#include "worked_example.h"

namespace velmora {
namespace {

using failure_figures::FailureFigure;
using failure_figures::kKnown;
using failure_figures::With;

TEST(RunFailures, StopAtTheFailingStepWithTheTextsFormedBefore) {
  for (const FailureFigure& c : failure_figures::kFailures) {
    SCOPED_TRACE(c.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
    const RunReport run = RunWhole(c.known, observed);
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->kind, c.kind);
    EXPECT_EQ(run.failure->step, c.place.step);
    EXPECT_EQ(run.failure->angle, c.place.angle);
    EXPECT_EQ(run.failure->coordinate, c.place.coordinate);
    EXPECT_EQ(run.failure->quantity, c.place.quantity);
    std::vector<Quantity> written;
    for (const ShownValue& t : run.values) written.push_back(t.quantity);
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
    const RunReport run = RunWhole(kKnown, [&] {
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
    const RunReport run = RunWhole(known, worked_example::Observed());
    ASSERT_TRUE(run.failure);
    EXPECT_EQ(run.failure->kind, c.kind);
    EXPECT_EQ(run.failure->step, RunStep::KnownSides);
    EXPECT_EQ(run.failure->coordinate, c.named);
  }
  // Two bad angles: the run stops at the first, the second is never asked.
  ObservedAngles observed = worked_example::Observed();
  observed[6] = "0";
  observed[3] = "abc";
  const RunReport run = RunWhole(kKnown, observed);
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
      {With(1, "1E+200"), "3.6E+203"},
      // 3600 w1 near the top of the double range, shown as it is: a hundred times it, which the
      // rounding to two decimals would form, overflows.
      {{"1E+304", "1E+304", "1E+304", "1E+304", "44.5957", "44.5315", "45.0646", "45.0005"},
       "1.44E+308"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w1);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
    const RunReport run = RunWhole(kKnown, observed);
    ASSERT_EQ(run.values.size(), 1u);
    EXPECT_EQ(StatedNumber(Quantity::W1, run.values[0].value), c.w1);
  }
}

TEST(RunFailures, AllCorrectionsZeroLeavesNoRelativeSideError) {
  // No correction at all makes mb and so mLogSide 0: mb is shown, then 1/m divides by zero.
  AdjustmentWork work{};
  work.Sab = work.Sbc = work.Sac = 1000;
  work.Sbp = 2000;
  work.invPb = 0.25;
  work.invPs = 1.1;
  ShownValues out;
  ClearFloatingPointFaults();
  const auto fault = FaultOf([&] { AssessAccuracy(work, out); });
  ASSERT_TRUE(fault) << "no failure";
  EXPECT_EQ(fault->kind, FailureKind::DivisionByZero);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].quantity, Quantity::Mb);
  EXPECT_EQ(out[0].value, 0);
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
         ShownValues out;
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
