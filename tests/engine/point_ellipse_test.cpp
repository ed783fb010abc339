// P's error ellipse from the cofactors of the condition adjustment against the covariance
// mb^2 (J^T J)^-1 of the parametric adjustment of the same eight angles (parametric_adjustment.h),
// where P is the unknown and each angle a function of P.
#include "point_ellipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "parametric_adjustment.h"

namespace velmora {
namespace {

using cross_check::AdjustBoth;
using cross_check::BothAdjustments;
using cross_check::FigureCase;

constexpr double kPi = 3.14159265358979323846;
constexpr double kRelative = 0.01;  // what the issue of the sheet allows, and what we promise

const FigureCase kFigures[] = {
    {"square of 1 km",
     {10000000, 20000000, 10700000, 20700000, 10000000, 21400000},
     {9300, 20700},
     {2.4, -1.7, 3.1, -0.6, 1.9, -2.8, 0.7, 1.3}},
    {"P far out, 8 km",
     {3512000000, 512000000, 3516000000, 516500000, 3511000000, 519000000},
     {3505000, 515500},
     {-3.3, 1.1, 2.2, -1.4, 0.9, 2.6, -2.1, 1.8}},
    {"flat triangle, 300 m",
     {200500, 100250, 320750, 260500, 190125, 420000},
     {20.0, 240.0},
     {1.2, 0.4, -0.8, 2.2, -1.5, 0.3, 1.1, -2.4}},
    {"skewed, B left of P, 20 km",
     {40000000, 10000000, 58000000, 18000000, 41000000, 36000000},
     {25000, 26000},
     {4.1, -2.2, 0.5, 1.7, -3.6, 2.9, -0.4, 1.6}},
    // "P far out" turned a quarter turn clockwise, B to the east: the major axis lies nearer Y
    // than X, so my > mx.
    {"P far out to the west",
     {488000000, 3512000000, 483500000, 3516000000, 481000000, 3511000000},
     {484500, 3505000},
     {-3.3, 1.1, 2.2, -1.4, 0.9, 2.6, -2.1, 1.8}},
};

// The ellipse of the engine's run of these angles against the one of the parametric covariance.
void ExpectSameEllipse(const cross_check::KnownMm& known, const cross_check::AngleCounts& counts) {
  for (std::int64_t count : counts) {
    ASSERT_GT(count, 0);
    ASSERT_LT(count, 648000 * cross_check::kPerSecond);  // below 180 degrees: numbered as drawn
  }
  const BothAdjustments both = AdjustBoth(known, counts);
  const AdjustmentWork& work = both.engine;
  const std::optional<PointEllipse> e = ComputePointEllipse(work);
  ASSERT_TRUE(e.has_value());
  const cross_check::Parametric& lsq = both.lsq;
  ASSERT_NEAR(work.mb, lsq.sigma0, 1e-3 * lsq.sigma0);
  // The covariance of P in square millimetres.
  const double s2 = lsq.sigma0 * lsq.sigma0 * 1e6;
  const double cxx = s2 * lsq.Q[0][0], cyy = s2 * lsq.Q[1][1], cxy = s2 * lsq.Q[0][1];

  const double mx = std::sqrt(cxx), my = std::sqrt(cyy);
  const double k = std::sqrt((cxx - cyy) * (cxx - cyy) + 4 * cxy * cxy);
  const double a = std::sqrt((cxx + cyy + k) / 2), b = std::sqrt((cxx + cyy - k) / 2);
  EXPECT_NEAR(e->mx, mx, kRelative * mx);
  EXPECT_NEAR(e->my, my, kRelative * my);
  EXPECT_NEAR(e->a, a, kRelative * a);
  EXPECT_NEAR(e->b, b, kRelative * b);
  // The correlation, so that a wrong sign of the cross term cannot pass.
  EXPECT_NEAR(e->qxy * work.mb * work.mb, cxy, kRelative * std::sqrt(cxx * cyy));
  // The bearing of the major axis: a direction, compared modulo 180 degrees, where the ellipse
  // has one (the square's is a circle to 1e-5).
  double bearing = std::atan2(2 * cxy, cxx - cyy) / 2 * 180 / kPi;
  if (bearing < 0) bearing += 180;
  double apart = std::fabs(e->bearing - bearing);
  apart = std::min(apart, 180 - apart);
  if (a - b > 0.01 * a) {
    EXPECT_LT(apart, 0.5) << "bearing " << e->bearing << " against " << bearing;
  }
  EXPECT_GE(e->bearing, 0);
  EXPECT_LT(e->bearing, 180);
  // md (tabular factors) is the root of mx^2 + my^2 within the factors' 2e-4.
  EXPECT_NEAR(work.md, std::hypot(e->mx, e->my), 1e-3 * work.md);
}

class PointEllipseTest : public testing::TestWithParam<FigureCase> {};

TEST_P(PointEllipseTest, AgreesWithParametricCovariance) {
  const FigureCase& f = GetParam();
  ExpectSameEllipse(f.known, cross_check::ObservedCounts(f));
}

TEST(PointEllipse, WorkedExampleAgreesWithParametricCovariance) {
  ExpectSameEllipse(cross_check::WorkedExampleKnown(), cross_check::WorkedExampleCounts());
}

INSTANTIATE_TEST_SUITE_P(Figures, PointEllipseTest, testing::ValuesIn(kFigures),
                         [](const testing::TestParamInfo<FigureCase>& info) {
                           std::string name;
                           for (const char* c = info.param.name; *c != 0; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name;
                         });

TEST(PointEllipse, NothingForARecordWithoutARun) {
  // A fresh record: the normal matrix is all zero, so the reduction divides by zero.
  EXPECT_FALSE(ComputePointEllipse(AdjustmentWork{}).has_value());
}

}  // namespace
}  // namespace velmora
