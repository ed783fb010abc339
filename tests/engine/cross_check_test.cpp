// Cross-check of the two-group condition adjustment against the parametric least-squares
// adjustment of the same eight angles (parametric_adjustment.h). Both adjustments minimise the same
// [vv], so P, the unit-weight error and the weight reciprocals of the functions of BP must agree up
// to the linearisation of the conditions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "parametric_adjustment.h"

namespace {

using namespace cross_check;

// What the comparisons allow. Both adjustments minimise the same [vv] of the same angles; they
// part only by the pole condition, which the engine linearises once, and by the tabular factors
// in md.
constexpr double kPointMetres = 0.05e-3;                // each coordinate of P
constexpr double kUnitWeightErrorRelative = 1e-4;       // mb against sigma0
constexpr double kWeightReciprocalRelative = 1e-3;      // 1/Pb and 1/Ps
constexpr double kWorkedSideReciprocalRelative = 1e-4;  // 1/Ps on the worked example's figure
// md: its factors 23.5 and 5.3 for (1e6/rho)^2 = 23.504 and (ln 10)^2 = 5.302 alone move it by
// up to 1.8e-4 of itself from sqrt(sigma0^2 trace Q).
constexpr double kPointErrorRelative = 5e-4;
constexpr double kWorkedPointErrorMm = 0.01;  // md on the worked example's figure
// 1/m, before its truncation to thousands, against BP over the standard error of BP.
constexpr double kRelativeSideErrorRelative = 0.01;

// The three points of P the engine carries from A, B and C against the least-squares point.
void ExpectSamePoint(const BothAdjustments& both) {
  const auto& w = both.engine;
  const double xs[] = {w.XpFromA, w.XpFromB, w.XpFromC}, ys[] = {w.YpFromA, w.YpFromB, w.YpFromC};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(std::string("P from ") + "ABC"[k]);
    EXPECT_NEAR(xs[k] - w.Xa, both.lsq.p.x, kPointMetres);
    EXPECT_NEAR(ys[k] - w.Ya, both.lsq.p.y, kPointMetres);
  }
}

TEST(CrossCheckTest, ConditionAdjustmentAgreesWithParametricLeastSquares) {
  for (const FigureCase& c : kFigures) {
    SCOPED_TRACE(c.name);
    const BothAdjustments both = AdjustBoth(c.known, ObservedCounts(c));
    const auto& w = both.engine;
    ExpectSamePoint(both);
    EXPECT_NEAR(w.mb, both.lsq.sigma0, kUnitWeightErrorRelative * both.lsq.sigma0);
    EXPECT_NEAR(w.invPs, both.lsqInvPs, kWeightReciprocalRelative * both.lsqInvPs);
    EXPECT_NEAR(w.invPb, both.lsqInvPb, kWeightReciprocalRelative * both.lsqInvPb);
    EXPECT_NEAR(w.md, both.lsqPointErrorMm, kPointErrorRelative * both.lsqPointErrorMm);
  }
}

TEST(CrossCheckTest, WorkedExampleFigure) {
  const AngleCounts counts = WorkedExampleCounts();
  EXPECT_EQ(counts[0], Dms(42, 17, 45));
  const BothAdjustments both = AdjustBoth(WorkedExampleKnown(), counts);
  const auto& w = both.engine;
  ExpectSamePoint(both);
  EXPECT_NEAR(w.mb, both.lsq.sigma0, kUnitWeightErrorRelative * both.lsq.sigma0);
  EXPECT_NEAR(w.invPs, both.lsqInvPs, kWorkedSideReciprocalRelative * both.lsqInvPs);
  EXPECT_NEAR(w.invPb, both.lsqInvPb, kWeightReciprocalRelative * both.lsqInvPb);
  EXPECT_NEAR(w.md, both.lsqPointErrorMm, kWorkedPointErrorMm);
}

// m of 1/m is BP over its standard error, whatever the lengths of the known sides: the figures
// of 300 m and 15 km sides, where the shortest known side would put it a factor 2 and 35 off.
TEST(CrossCheckTest, RelativeErrorOfBPAgreesOnEveryFigure) {
  std::vector<std::pair<std::string, BothAdjustments>> cases = {
      {"worked example", AdjustBoth(WorkedExampleKnown(), WorkedExampleCounts())}};
  for (const FigureCase& c : kFigures)
    cases.push_back({c.name, AdjustBoth(c.known, ObservedCounts(c))});
  double worst = 0;
  for (const auto& [name, both] : cases) {
    SCOPED_TRACE(name);
    const double untruncated = 1000 * (434.29448190325182765 / both.engine.mLogSide);
    const double lsq = 1 / both.lsqSideRelativeError;
    EXPECT_NEAR(untruncated, lsq, kRelativeSideErrorRelative * lsq);
    worst = std::max(worst, std::abs(untruncated - lsq) / lsq);
    EXPECT_EQ(both.engine.relErrorDenominator, 1000 * std::trunc(untruncated / 1000));
  }
  std::cout << "1/m: largest relative difference from the parametric adjustment " << worst << "\n";
}

}  // namespace
