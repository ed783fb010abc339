// The redundancy numbers, standardized residuals and tau test of the eight angles, held against
// the parametric least-squares adjustment of the same figures: there Qvv = I - J (J^T J)^-1 J^T,
// J the Jacobian of the eight angles by the coordinates of P, and tau = |v| / (sigma0 sqrt r).
#include "angle_diagnostics.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "parametric_adjustment.h"
#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

using cross_check::AdjustBoth;
using cross_check::AngleCounts;
using cross_check::BothAdjustments;
using cross_check::FigureCase;
using cross_check::KnownMm;

// The engine linearises the pole condition once, at the observed angles; the parametric
// adjustment iterates to the exact solution. For errors of a few seconds they part by far less.
constexpr double kCrossCheckRelative = 0.01;
constexpr double kPlantedErrorSeconds = 30;
// A 30" error moves the angles far enough from where the pole condition was linearised to shift
// corrections by some 1e-3": a tau near 0 may then differ by more than 1 % of itself.
constexpr double kPlantedTauFloor = 0.002;
// How far an estimated error may lie from the planted one, in its standard errors.
constexpr double kEstimateStandardErrors = 3;

// Density of Student's t with nu degrees of freedom.
double StudentDensity(double x, double nu) {
  const double logNorm =
      std::lgamma((nu + 1) / 2) - std::lgamma(nu / 2) - std::log(nu * cross_check::kPi) / 2;
  return std::exp(logNorm - (nu + 1) / 2 * std::log1p(x * x / nu));
}

// P(|T| > t) by Simpson's rule over [0, t].
double TwoSidedTail(double t, double nu) {
  constexpr int kIntervals = 20000;
  const double h = t / kIntervals;
  double sum = StudentDensity(0, nu) + StudentDensity(t, nu);
  for (int k = 1; k < kIntervals; ++k) sum += (k % 2 == 1 ? 4 : 2) * StudentDensity(k * h, nu);
  return 1 - 2 * (sum * h / 3);
}

// The t with P(|T| > t) = alpha, by bisection.
double TwoSidedQuantile(double alpha, double nu) {
  double low = 0, high = 100;
  for (int k = 0; k < 100; ++k) {
    const double mid = (low + high) / 2;
    (TwoSidedTail(mid, nu) > alpha ? low : high) = mid;
  }
  return (low + high) / 2;
}

TEST(TauCritical, IsPopesValueForEightAnglesAtFivePercent) {
  // The quantile itself against the printed table: t(5) at 5 % two-sided is 2.5706.
  EXPECT_NEAR(TwoSidedQuantile(0.05, 5), 2.5706, 5e-5);
  const double redundancy = 6;
  const double t = TwoSidedQuantile(0.05 / 8, redundancy - 1);
  const double critical = std::sqrt(redundancy) * t / std::sqrt(redundancy - 1 + t * t);
  EXPECT_NEAR(kTauCritical, critical, 1e-7);
}

struct DiagnosedFigure {
  BothAdjustments both;
  AngleDiagnostics diagnostics;
};

DiagnosedFigure Diagnose(const KnownMm& known, const AngleCounts& counts) {
  DiagnosedFigure d{AdjustBoth(known, counts), {}};
  d.diagnostics = DiagnoseAngles(d.both.engine, TotalCorrections(d.both.engine));
  return d;
}

// Figures of shapes the cross-check figures lack.
const std::array<FigureCase, 2> kOtherShapes = {{
    {"P far below AC: narrow angles at P",
     {0, 0, 800000, 500000, 0, 1000000},
     {-3000.0, 520.0},
     {1.2, -2.4, 0.9, 2.8, -1.5, -0.7, 2.2, -3.1}},
    {"B far to the right: a skewed figure",
     {0, 0, 300000, 1500000, 100000, 1800000},
     {-900.0, 600.0},
     {-2.6, 0.4, 3.1, -1.1, 1.9, -2.3, 0.6, 1.4}},
}};

struct Case {
  const char* name;
  KnownMm known;
  AngleCounts counts;
};

std::vector<Case> AllFigures() {
  std::vector<Case> cases = {
      {"worked example", cross_check::WorkedExampleKnown(), cross_check::WorkedExampleCounts()}};
  for (const FigureCase& c : cross_check::kFigures) {
    cases.push_back({c.name, c.known, cross_check::ObservedCounts(c)});
  }
  for (const FigureCase& c : kOtherShapes) {
    cases.push_back({c.name, c.known, cross_check::ObservedCounts(c)});
  }
  return cases;
}

double Relative(double value, double reference) {
  return std::abs(value - reference) / std::abs(reference);
}

// The largest differences from the parametric adjustment seen so far: relative for r and tau,
// and absolute for the tau that lie beyond 1 %.
double worstRedundancy = 0, worstTau = 0, worstTauBeyondRelative = 0;

// r and tau of every angle within 1 % of the parametric adjustment, the same verdict, the eight r
// summing to 6, and the total corrections carrying the observed angles to the adjusted ones.
void ExpectAgreement(const AngleCounts& counts, const DiagnosedFigure& d, double tauFloor = 0) {
  const auto& lsq = d.both.lsq;
  const AngleDiagnostics& diag = d.diagnostics;
  ASSERT_TRUE(diag.redundancy.has_value());
  ASSERT_TRUE(diag.test.has_value());
  const Vector<8>& r = *diag.redundancy;
  double sum = 0;
  int lsqLargest = 1;
  double lsqLargestTau = 0;
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i - 1);
    const double observed = static_cast<double>(counts[k]) / cross_check::kPerSecond;
    EXPECT_NEAR(diag.correction[i], d.both.engine.B[i] * 3600 - observed, 1e-6);
    const double lsqTau = std::abs(lsq.v[k]) / (lsq.sigma0 * std::sqrt(lsq.redundancy[k]));
    EXPECT_NEAR(r[i], lsq.redundancy[k], kCrossCheckRelative * lsq.redundancy[k]);
    const double tauDifference = std::abs(diag.test->tau[i] - lsqTau);
    EXPECT_LE(tauDifference, std::max(kCrossCheckRelative * lsqTau, tauFloor))
        << diag.test->tau[i] << " against " << lsqTau;
    if (tauDifference > kCrossCheckRelative * lsqTau) {
      worstTauBeyondRelative = std::max(worstTauBeyondRelative, tauDifference);
    }
    worstRedundancy = std::max(worstRedundancy, Relative(r[i], lsq.redundancy[k]));
    worstTau = std::max(worstTau, Relative(diag.test->tau[i], lsqTau));
    if (lsqTau > lsqLargestTau) lsqLargestTau = lsqTau, lsqLargest = i;
    sum += r[i];
  }
  EXPECT_NEAR(sum, 6, 1e-12);
  // b2 and b7 lie between known directions: the conditions fix them whole.
  EXPECT_NEAR(r[2], 1, 1e-12);
  EXPECT_NEAR(r[7], 1, 1e-12);
  EXPECT_EQ(diag.test->largest, lsqLargest);
  EXPECT_EQ(diag.test->suspect.has_value(), lsqLargestTau > kTauCritical);
}

TEST(AngleDiagnostics, AgreeWithParametricLeastSquares) {
  for (const Case& c : AllFigures()) {
    SCOPED_TRACE(c.name);
    ExpectAgreement(c.counts, Diagnose(c.known, c.counts));
  }
  std::cout << "largest relative difference from the parametric adjustment: r " << worstRedundancy
            << ", tau " << worstTau << "\n";
}

// A 30" error put into one angle makes it the suspect, whichever angle, sign and figure.
TEST(AngleDiagnostics, PlantedErrorNamesItsAngle) {
  for (const Case& c : AllFigures()) {
    SCOPED_TRACE(c.name);
    for (std::size_t k = 0; k < 8; ++k) {
      for (const double sign : {1.0, -1.0}) {
        SCOPED_TRACE(testing::Message()
                     << "error " << sign * kPlantedErrorSeconds << " in b" << k + 1);
        AngleCounts counts = c.counts;
        counts[k] += std::llround(sign * kPlantedErrorSeconds * cross_check::kPerSecond);
        const DiagnosedFigure d = Diagnose(c.known, counts);
        ExpectAgreement(counts, d, kPlantedTauFloor);
        ASSERT_TRUE(d.diagnostics.test.has_value());
        EXPECT_EQ(d.diagnostics.test->suspect, static_cast<int>(k + 1));
      }
    }
  }
  std::cout << "with planted errors, largest relative difference: r " << worstRedundancy << ", tau "
            << worstTau << "; largest tau difference beyond 1 %: " << worstTauBeyondRelative
            << "\n";
}

// A 30" error put into one angle is estimated as -v / r within three standard errors of that
// estimate, mb / sqrt(r) with the mb of the figure without it: the figure's own errors leave the
// rest. The sign is the planted one: the error is observed less true.
TEST(AngleDiagnostics, EstimatedErrorIsThePlantedOne) {
  for (const Case& c : AllFigures()) {
    SCOPED_TRACE(c.name);
    const double mb = Diagnose(c.known, c.counts).both.engine.mb;
    for (std::size_t k = 0; k < 8; ++k) {
      for (const double sign : {1.0, -1.0}) {
        const double planted = sign * kPlantedErrorSeconds;
        SCOPED_TRACE(testing::Message() << "error " << planted << " in b" << k + 1);
        AngleCounts counts = c.counts;
        counts[k] += std::llround(planted * cross_check::kPerSecond);
        const DiagnosedFigure d = Diagnose(c.known, counts);
        ASSERT_TRUE(d.diagnostics.estimatedError.has_value());
        const int i = static_cast<int>(k + 1);
        const double estimate = (*d.diagnostics.estimatedError)[i];
        const double r = (*d.diagnostics.redundancy)[i];
        EXPECT_NEAR(estimate, planted, kEstimateStandardErrors * mb / std::sqrt(r));
        EXPECT_GT(estimate * sign, 0);
      }
    }
  }
}

// The worked example closes well: its largest tau, of b8, stays below the critical value.
TEST(AngleDiagnostics, WorkedExampleNamesNone) {
  AdjustmentWork work = worked_example::Work();
  ASSERT_FALSE(RunWhole(work).failure);
  const AngleDiagnostics diag = DiagnoseAngles(work, TotalCorrections(work));
  ASSERT_TRUE(diag.test.has_value());
  EXPECT_EQ(diag.test->largest, 8);
  EXPECT_NEAR(diag.test->tau[8], 1.641, 0.001);
  EXPECT_FALSE(diag.test->suspect.has_value());
}

// r(k) depends on the space the condition rows span, not on their scale: rows other than the run's
// own take the factoring of all six rows, and give the same numbers.
TEST(AngleDiagnostics, RedundancyNumbersOfRowsScaledAreTheSame) {
  AdjustmentWork work = worked_example::Work();
  ASSERT_FALSE(RunWhole(work).failure);
  const std::optional<Vector<8>> own = RedundancyNumbers(work);
  ASSERT_TRUE(own.has_value());
  for (double& a : work.conditionMatrix[1]) a = 2 * a;
  const std::optional<Vector<8>> scaled = RedundancyNumbers(work);
  ASSERT_TRUE(scaled.has_value());
  for (int i = 1; i <= 8; ++i) EXPECT_NEAR((*scaled)[i], (*own)[i], 1e-12) << i;
}

// The first-group share of each correction: a quarter of its triangle's closure, 6" and 3".
TEST(AngleDiagnostics, TotalCorrectionsTakeEachTriangleItsQuarter) {
  AdjustmentWork work = worked_example::Work();
  ASSERT_FALSE(RunWhole(work).failure);
  const Vector<8> v = TotalCorrections(work);
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(v[i] - work.secondCorrection[i], i <= 4 ? -1.5 : -0.75, 1e-9);
  }
}

// A square whose angles are all 45 degrees closes exactly: what little mb the rounding leaves
// makes no test, though the redundancy numbers stand.
TEST(AngleDiagnostics, NoTestWithoutScatter) {
  AdjustmentWork work{};
  work.known = {"5000", "3000", "6000", "4000", "5000", "5000"};
  for (int i = 1; i <= 8; ++i) work.observed[i] = "45";
  ASSERT_FALSE(RunWhole(work).failure);
  ASSERT_LT(work.mb, kLeastTestedMb);
  AngleDiagnostics diag = DiagnoseAngles(work, TotalCorrections(work));
  ASSERT_TRUE(diag.redundancy.has_value());
  double sum = 0;
  for (int i = 1; i <= 8; ++i) sum += (*diag.redundancy)[i];
  EXPECT_NEAR(sum, 6, 1e-12);
  EXPECT_FALSE(diag.test.has_value());

  work.mb = 0;
  EXPECT_FALSE(DiagnoseAngles(work, TotalCorrections(work)).test.has_value());
  work.mb = kLeastTestedMb;
  EXPECT_TRUE(DiagnoseAngles(work, TotalCorrections(work)).test.has_value());
}

// Conditions of which one repeats another leave Qvv undefined: neither r nor a test. The pole
// row repeating the triangle ABC, and the fixed angle at B repeating that at A.
TEST(AngleDiagnostics, DependentConditionsGiveNone) {
  for (const auto& [repeated, by] : {std::pair{4, 3}, std::pair{2, 1}}) {
    SCOPED_TRACE(repeated);
    AdjustmentWork work = worked_example::Work();
    ASSERT_FALSE(RunWhole(work).failure);
    work.conditionMatrix[repeated] = work.conditionMatrix[by];
    const AngleDiagnostics diag = DiagnoseAngles(work, TotalCorrections(work));
    EXPECT_FALSE(diag.redundancy.has_value());
    EXPECT_FALSE(diag.test.has_value());
    EXPECT_FALSE(diag.estimatedError.has_value());
  }
}

}  // namespace
}  // namespace velmora
