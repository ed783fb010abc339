// The report a run leaves for its views: the shown values, the angles with both groups of
// corrections, the sides, P's ellipse, and exactly the parts that a failed run completed.
#include <gtest/gtest.h>

#include <cmath>

#include "angle_conversion.h"
#include "constants.h"
#include "point_ellipse.h"
#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

TEST(RunReport, WorkedExampleInFull) {
  AdjustmentWork work = worked_example::Work();
  const RunReport report = RunWhole(work);
  ASSERT_FALSE(report.failure);
  EXPECT_EQ(report.known.Yb, "4000");
  // Each quantity once, in the order of Quantity, found by Shown.
  ASSERT_EQ(report.values.size(), static_cast<std::size_t>(kQuantityCount));
  for (std::size_t i = 0; i < report.values.size(); ++i) {
    EXPECT_EQ(report.values[i].quantity, static_cast<Quantity>(i));
    EXPECT_EQ(report.Shown(report.values[i].quantity), &report.values[i]);
  }
  EXPECT_EQ(StatedNumber(Quantity::W1, report.Shown(Quantity::W1)->value), "6");
  EXPECT_EQ(StatedNumber(Quantity::InvM, report.Shown(Quantity::InvM)->value), "148000");
  EXPECT_EQ(StatedNumber(Quantity::WPole, report.Shown(Quantity::WPole)->value), "-0.92");
  EXPECT_EQ(StatedNumber(Quantity::XpFromA, report.Shown(Quantity::XpFromA)->value), "3899.98");
  EXPECT_EQ(report.Shown(Quantity::Mb)->value, work.mb);
  EXPECT_EQ(report.Shown(Quantity::InvM)->value, 148000);
  EXPECT_EQ(report.Shown(Quantity::YpFromC)->value, work.YpFromC);
  EXPECT_EQ(report.Shown(Quantity::W2)->value, 3600 * work.w2);

  // w1 = 6" and w2 = 3": each angle of a triangle takes a quarter of its closure back.
  ASSERT_EQ(report.angles.size(), 8u);
  for (std::size_t k = 0; k < 8; ++k) {
    SCOPED_TRACE(k + 1);
    const AngleReport& angle = report.angles[k];
    EXPECT_EQ(angle.observed, worked_example::kAngles[k]);
    EXPECT_NEAR(*angle.firstCorrection, k < 4 ? -1.5 : -0.75, 1e-8);
    EXPECT_EQ(*angle.firstCorrection, -(3600 * (k < 4 ? work.w1 : work.w2)) / 4);
    EXPECT_EQ(*angle.secondCorrection, work.secondCorrection[k + 1]);
    EXPECT_NE(*angle.secondCorrection, 0);
    EXPECT_EQ(*angle.adjusted, work.B[k + 1]);
    // Observed plus both corrections is the adjusted angle.
    const double observed = DmsToDegrees(angle.observed);
    EXPECT_NEAR(observed + (*angle.firstCorrection + *angle.secondCorrection) / 3600,
                *angle.adjusted, 1e-9);
  }

  // AB from (5000, 3000) to (6200, 4000), BC to (5100, 5200), AC.
  ASSERT_TRUE(report.knownSides);
  EXPECT_DOUBLE_EQ(report.knownSides->AB.length, std::hypot(1200.0, 1000.0));
  EXPECT_DOUBLE_EQ(report.knownSides->BC.length, std::hypot(1100.0, 1200.0));
  EXPECT_DOUBLE_EQ(report.knownSides->AC.length, std::hypot(100.0, 2200.0));
  EXPECT_NEAR(report.knownSides->AB.azimuth, std::atan2(1000.0, 1200.0) * 180 / M_PI, 1e-7);
  EXPECT_NEAR(report.knownSides->BC.azimuth, 180 - std::atan2(1200.0, 1100.0) * 180 / M_PI, 1e-7);
  EXPECT_NEAR(report.knownSides->AC.azimuth, std::atan2(2200.0, 100.0) * 180 / M_PI, 1e-7);
  // To P near (3900, 4100): from A, B and C.
  ASSERT_TRUE(report.newSides);
  const auto near = [](const LineReport& line, double dx, double dy) {
    EXPECT_NEAR(line.length, std::hypot(dx, dy), 0.05);
    double azimuth = std::atan2(dy, dx) * 180 / M_PI;
    if (azimuth < 0) azimuth += 360;
    EXPECT_NEAR(line.azimuth, azimuth, 0.01);
  };
  near(report.newSides->AP, 3900 - 5000, 4100 - 3000);
  near(report.newSides->BP, 3900 - 6200, 4100 - 4000);
  near(report.newSides->CP, 3900 - 5100, 4100 - 5200);

  ASSERT_TRUE(report.ellipse);
  const std::optional<PointEllipse> ellipse = ComputePointEllipse(work);
  EXPECT_EQ(report.ellipse->a, ellipse->a);
  EXPECT_EQ(report.ellipse->bearing, ellipse->bearing);
}

// Which parts a failed run completed: each is there exactly when its stage finished.
TEST(RunReport, AFailedRunReportsThePartsItCompleted) {
  struct Case {
    const char* name;
    KnownPoints known;
    std::array<std::string_view, 8> angles;
    std::size_t anglesEntered;
    bool firstGroup, knownSides, secondGroup, newSides;
  };
  const KnownPoints known = worked_example::Known();
  KnownPoints badYb = known;
  badYb.Yb = "40x0";
  const auto angles = worked_example::kAngles;
  auto word = angles, reflex = angles, noError = angles;
  word[2] = "abc";
  reflex[2] = "300";
  noError = {"45", "45", "45", "180", "60", "30", "60", "30"};
  const Case cases[] = {
      {"angle not a number", known, word, 3, false, false, false, false},
      {"coordinate not a number", badYb, angles, 8, true, false, false, false},
      {"sine not positive in w(4)", known, reflex, 8, true, true, false, false},
      {"no relative side error",
       {"5000", "3000", "5000", "3000", "5100", "5200"},
       noError,
       8,
       true,
       true,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
    const RunReport report = RunWhole(c.known, observed);
    ASSERT_TRUE(report.failure);
    ASSERT_EQ(report.angles.size(), c.anglesEntered);
    EXPECT_EQ(report.angles.back().observed, c.angles[c.anglesEntered - 1]);
    for (const AngleReport& angle : report.angles) {
      EXPECT_EQ(angle.firstCorrection.has_value(), c.firstGroup);
      EXPECT_EQ(angle.secondCorrection.has_value(), c.secondGroup);
      EXPECT_EQ(angle.adjusted.has_value(), c.secondGroup);
    }
    EXPECT_EQ(report.knownSides.has_value(), c.knownSides);
    EXPECT_EQ(report.newSides.has_value(), c.newSides);
    EXPECT_FALSE(report.ellipse);
    EXPECT_FALSE(report.diagnostics);
  }
}

// Each angle's total correction, redundancy number and standardized residual, and the tau test.
TEST(RunReport, AngleDiagnosticsOfTheWorkedExample) {
  AdjustmentWork work = worked_example::Work();
  const RunReport report = RunWhole(work);
  ASSERT_TRUE(report.diagnostics);
  const AngleDiagnostics& d = *report.diagnostics;
  ASSERT_TRUE(d.redundancy);
  double sum = 0;
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    const AngleReport& angle = report.angles[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ(d.correction[i], *angle.firstCorrection + *angle.secondCorrection);
    EXPECT_GT((*d.redundancy)[i], 0);
    EXPECT_LE((*d.redundancy)[i], 1 + 1e-9);  // b2 and b7 lie between known points: 1
    sum += (*d.redundancy)[i];
  }
  EXPECT_NEAR(sum, 6, 1e-9);
  ASSERT_TRUE(d.test);
  EXPECT_EQ(d.test->largest, 8);
  EXPECT_NEAR(d.test->tau[8], 1.64, 0.005);
  EXPECT_NEAR(d.test->tau[3], std::abs(d.correction[3]) / (work.mb * std::sqrt((*d.redundancy)[3])),
              1e-12);
  EXPECT_FALSE(d.test->suspect);
}

TEST(RunReport, WithoutTheEllipseTheSameInAllElse) {
  AdjustmentWork full = worked_example::Work();
  AdjustmentWork lean = worked_example::Work();
  const RunReport withEllipse = RunWhole(full);
  const RunReport without = RunWhole(lean, EllipseWanted::No);
  ASSERT_TRUE(withEllipse.ellipse);
  EXPECT_FALSE(without.ellipse);
  ASSERT_EQ(without.values.size(), withEllipse.values.size());
  for (std::size_t i = 0; i < without.values.size(); ++i) {
    EXPECT_EQ(without.values[i].value, withEllipse.values[i].value);
  }
  ASSERT_TRUE(without.diagnostics && without.diagnostics->test);
  EXPECT_EQ(without.diagnostics->test->tau, withEllipse.diagnostics->test->tau);
  EXPECT_EQ(lean.md, full.md);
}

// 30" put into one angle of the worked example at a time: the test names that angle.
TEST(RunReport, APlantedErrorIsNamed) {
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) {
      const std::string text(worked_example::kAngles[static_cast<std::size_t>(i - 1)]);
      observed[i] = i == k ? DegreesToPackedText(DmsToDegrees(text) + 30.0 / 3600, 2) : text;
    }
    const RunReport report = RunWhole(worked_example::Known(), observed);
    ASSERT_FALSE(report.failure);
    ASSERT_TRUE(report.diagnostics && report.diagnostics->test);
    EXPECT_EQ(report.diagnostics->test->suspect, std::optional<int>(k));
  }
}

// A figure that closes exactly has its redundancy numbers but no test.
TEST(RunReport, NoTestWithoutScatter) {
  ObservedAngles observed;
  for (int i = 1; i <= 8; ++i) observed[i] = "45";
  const RunReport report = RunWhole({"5000", "3000", "6000", "4000", "5000", "5000"}, observed);
  ASSERT_FALSE(report.failure);
  ASSERT_TRUE(report.diagnostics);
  EXPECT_TRUE(report.diagnostics->redundancy);
  EXPECT_FALSE(report.diagnostics->test);
}

}  // namespace
}  // namespace velmora
