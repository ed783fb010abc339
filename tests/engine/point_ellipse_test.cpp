// P's error ellipse from the cofactors of the condition adjustment against the covariance
// mb^2 (J^T J)^-1 of a parametric adjustment of the same eight angles, solved here on its own:
// P is the unknown, each angle is a function of P, and J is taken by central differences.
#include "point_ellipse.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kSecondsPerRadian = 648000 / kPi;
constexpr double kRelative = 0.01;  // what the issue of the sheet allows, and what we promise

struct Point {
  double x, y;  // northing, easting, metres
};
struct Figure {
  const char* name;
  Point A, B, C, P;        // P is the true point
  double noiseSeconds[8];  // added to the true angles
};

// Clockwise angle at `at` from the direction to `first` to the one to `second`, in seconds.
double AngleSeconds(Point at, Point first, Point second) {
  double a =
      std::atan2(second.y - at.y, second.x - at.x) - std::atan2(first.y - at.y, first.x - at.x);
  if (a < 0) a += 2 * kPi;
  return a * kSecondsPerRadian;
}

// b1..b8 as functions of the four points, numbered as the window's figure numbers them.
std::array<double, 8> Angles(Point A, Point B, Point C, Point P) {
  return {AngleSeconds(B, P, A), AngleSeconds(A, B, C), AngleSeconds(A, C, P),
          AngleSeconds(P, A, B), AngleSeconds(P, B, C), AngleSeconds(C, P, A),
          AngleSeconds(C, A, B), AngleSeconds(B, C, P)};
}

struct Parametric {
  double sigma0;         // seconds
  double cxx, cyy, cxy;  // covariance of P, square millimetres
};

// Gauss-Newton on P; A, B, C fixed. Observations in seconds.
Parametric Adjust(const Figure& f, const std::array<double, 8>& observed) {
  Point p = f.P;
  p.x += 0.3, p.y -= 0.2;  // start off the true point
  double n[2][2]{}, vv = 0;
  for (int iteration = 0; iteration < 20; ++iteration) {
    const std::array<double, 8> at = Angles(f.A, f.B, f.C, p);
    std::array<std::array<double, 2>, 8> J{};
    const double h = 1e-3;
    for (int u = 0; u < 2; ++u) {
      Point plus = p, minus = p;
      (u == 0 ? plus.x : plus.y) += h;
      (u == 0 ? minus.x : minus.y) -= h;
      const auto ap = Angles(f.A, f.B, f.C, plus), am = Angles(f.A, f.B, f.C, minus);
      for (int i = 0; i < 8; ++i) J[i][u] = (ap[i] - am[i]) / (2 * h);
    }
    double t[2]{};
    n[0][0] = n[0][1] = n[1][1] = 0;
    vv = 0;
    for (int i = 0; i < 8; ++i) {
      const double l = observed[i] - at[i];
      for (int u = 0; u < 2; ++u) {
        t[u] += J[i][u] * l;
        for (int w = 0; w < 2; ++w) n[u][w] += J[i][u] * J[i][w];
      }
    }
    n[1][0] = n[0][1];
    const double det = n[0][0] * n[1][1] - n[0][1] * n[0][1];
    const double dx = (n[1][1] * t[0] - n[0][1] * t[1]) / det;
    const double dy = (n[0][0] * t[1] - n[0][1] * t[0]) / det;
    p.x += dx, p.y += dy;
    if (std::hypot(dx, dy) < 1e-9) break;
  }
  const std::array<double, 8> at = Angles(f.A, f.B, f.C, p);
  for (int i = 0; i < 8; ++i) vv += (observed[i] - at[i]) * (observed[i] - at[i]);
  const double det = n[0][0] * n[1][1] - n[0][1] * n[0][1];
  const double s2 = vv / 6 * 1e6;  // sigma0^2, and metres to millimetres squared
  return {std::sqrt(vv / 6), s2 * n[1][1] / det, s2 * n[0][0] / det, -s2 * n[0][1] / det};
}

std::string Packed(double seconds) {
  const long long units = std::llround(seconds * 100);  // 0.01 second
  char text[40];
  std::snprintf(text, sizeof text, "%lld.%02lld%02lld%02lld", units / 360000, units / 6000 % 60,
                units / 100 % 60, units % 100);
  return text;
}

std::string Metres(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

const Figure kFigures[] = {
    {"worked example",
     {5000, 3000},
     {6200, 4000},
     {5100, 5200},
     {3900, 4100},
     {0, 0, 0, 0, 0, 0, 0, 0}},  // replaced by the example's own angles below
    {"square of 1 km",
     {10000, 20000},
     {10700, 20700},
     {10000, 21400},
     {9300, 20700},
     {2.4, -1.7, 3.1, -0.6, 1.9, -2.8, 0.7, 1.3}},
    {"P far out, 8 km",
     {3512000, 512000},
     {3516000, 516500},
     {3511000, 519000},
     {3505000, 515500},
     {-3.3, 1.1, 2.2, -1.4, 0.9, 2.6, -2.1, 1.8}},
    {"flat triangle, 300 m",
     {200.5, 100.25},
     {320.75, 260.5},
     {190.125, 420.0},
     {20.0, 240.0},
     {1.2, 0.4, -0.8, 2.2, -1.5, 0.3, 1.1, -2.4}},
    {"skewed, B left of P, 20 km",
     {40000, 10000},
     {58000, 18000},
     {41000, 36000},
     {25000, 26000},
     {4.1, -2.2, 0.5, 1.7, -3.6, 2.9, -0.4, 1.6}},
    // "P far out" turned a quarter turn clockwise, B to the east: the major axis lies nearer Y
    // than X, so my > mx.
    {"P far out to the west",
     {488000, 3512000},
     {483500, 3516000},
     {481000, 3511000},
     {484500, 3505000},
     {-3.3, 1.1, 2.2, -1.4, 0.9, 2.6, -2.1, 1.8}},
};

class PointEllipseTest : public testing::TestWithParam<Figure> {};

TEST_P(PointEllipseTest, AgreesWithParametricCovariance) {
  const Figure& f = GetParam();
  std::array<double, 8> truth = Angles(f.A, f.B, f.C, f.P), observed{};
  AdjustmentWork work{};
  const bool example = std::string(f.name) == "worked example";
  work.known = {Metres(f.A.x), Metres(f.A.y), Metres(f.B.x),
                Metres(f.B.y), Metres(f.C.x), Metres(f.C.y)};
  if (example) work = worked_example::Work();
  for (int i = 0; i < 8; ++i) {
    ASSERT_GT(truth[i], 0);
    ASSERT_LT(truth[i], 648000);  // every angle below 180 degrees: the figure is as numbered
    if (!example) work.observed[i + 1] = Packed(truth[i] + f.noiseSeconds[i]);
    const std::string& text = work.observed[i + 1];
    const double d = std::stod(text.substr(0, text.find('.')));
    const double mmss = std::stod("0" + text.substr(text.find('.'))) * 100;
    observed[i] = d * 3600 + std::floor(mmss) * 60 + (mmss - std::floor(mmss)) * 100;
  }
  const RunResult run = RunWhole(work);
  ASSERT_FALSE(run.failure.has_value());
  const std::optional<PointEllipse> e = ComputePointEllipse(work);
  ASSERT_TRUE(e.has_value());
  const Parametric lsq = Adjust(f, observed);
  ASSERT_NEAR(work.mb, lsq.sigma0, 1e-3 * lsq.sigma0);

  const double mx = std::sqrt(lsq.cxx), my = std::sqrt(lsq.cyy);
  const double k = std::sqrt((lsq.cxx - lsq.cyy) * (lsq.cxx - lsq.cyy) + 4 * lsq.cxy * lsq.cxy);
  const double a = std::sqrt((lsq.cxx + lsq.cyy + k) / 2),
               b = std::sqrt((lsq.cxx + lsq.cyy - k) / 2);
  EXPECT_NEAR(e->mx, mx, kRelative * mx);
  EXPECT_NEAR(e->my, my, kRelative * my);
  EXPECT_NEAR(e->a, a, kRelative * a);
  EXPECT_NEAR(e->b, b, kRelative * b);
  // The correlation, so that a wrong sign of the cross term cannot pass.
  EXPECT_NEAR(e->qxy * work.mb * work.mb, lsq.cxy, kRelative * std::sqrt(lsq.cxx * lsq.cyy));
  // The bearing of the major axis: a direction, compared modulo 180 degrees, where the ellipse
  // has one (the square's is a circle to 1e-5).
  double bearing = std::atan2(2 * lsq.cxy, lsq.cxx - lsq.cyy) / 2 * 180 / kPi;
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

INSTANTIATE_TEST_SUITE_P(Figures, PointEllipseTest, testing::ValuesIn(kFigures),
                         [](const testing::TestParamInfo<Figure>& info) {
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
