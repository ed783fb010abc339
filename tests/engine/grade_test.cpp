// The limits of a grade and the judging of a figure against them. The limits of the fixed-angle
// and pole closures are held against a simulation: the observed angles of a figure perturbed by
// normal errors of the grade's mbeta, the closures each run shows, and their scatter.
#include "grade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#include "constants.h"
#include "failure_figures.h"
#include "parametric_adjustment.h"
#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

using cross_check::AngleCounts;
using cross_check::KnownMm;

TEST(Grade, TableOfLimits) {
  struct Row {
    Grade grade;
    double angleError, triangleClosure;
  };
  const Row rows[] = {{Grade::SecondOrder, 1.0, 3.5},
                      {Grade::ThirdOrder, 1.8, 7.0},
                      {Grade::FourthOrder, 2.5, 9.0},
                      {Grade::FirstClass, 5, 15},
                      {Grade::SecondClass, 10, 30}};
  for (const Row& row : rows) {
    const std::optional<GradeLimits> limits = LimitsOf(row.grade);
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->angleError, row.angleError);
    EXPECT_EQ(limits->triangleClosure, row.triangleClosure);
  }
  EXPECT_FALSE(LimitsOf(Grade::None).has_value());
  EXPECT_FALSE(
      JudgeFigure(RunWhole(worked_example::Known(), worked_example::Observed()), Grade::None)
          .has_value());
}

// The factors written out from the closures as the run forms them, apart from the condition
// matrix, at the adjusted angles: w(1) = 3600 (b2 - w1/4) - fixed, so 3/4 on b2 and -1/4 on b1, b3,
// b4; w(2) takes 3/4 on b1 and b8 and -1/4 on the six others; w(3) 1/2 on b1, b2, b7, b8 and -1/2
// on the others; w(4) the pole coefficient, + on odd and - on even angles, less a quarter of its
// triangle's sum.
Vector<4> FactorsByHand(const AdjustmentWork& w) {
  Vector<4> factors{std::nan(""), std::sqrt(0.75), std::sqrt(1.5), std::sqrt(2.0), 0};
  double sum = 0;
  for (int t = 0; t < 2; ++t) {
    double signed4[4], mean = 0;
    for (int k = 0; k < 4; ++k) {
      const int i = 4 * t + k + 1;
      signed4[k] = (i % 2 == 1 ? 1 : -1) * LogSinePerSecond / std::tan(w.B[i] * DegreeToRadian);
      mean += signed4[k] / 4;
    }
    for (double c : signed4) sum += (c - mean) * (c - mean);
  }
  factors[4] = std::sqrt(sum);
  return factors;
}

// Standard normal deviates by Box-Muller from mt19937_64, whose sequence the standard fixes, so
// every machine draws the same errors.
class NormalDeviates {
 public:
  double Next() {
    const double u = 1 - static_cast<double>(engine_() >> 11) * 0x1p-53;
    const double v = static_cast<double>(engine_() >> 11) * 0x1p-53;
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * cross_check::kPi * v);
  }

 private:
  std::mt19937_64 engine_{20261213};
};

// The run takes the pole coefficients of the observed angles; the hand takes the adjusted ones,
// a few seconds away.
constexpr double kFactorRelative = 1e-4;
constexpr int kSimulatedRuns = 40000;  // the scatter of sigma is then 0.35 % of it
constexpr double kSimulatedSigmaRelative = 0.02;

struct SimulatedFigure {
  const char* name;
  KnownMm known;
  AngleCounts counts;
  Grade grade;
};

std::vector<SimulatedFigure> SimulatedFigures() {
  return {{"worked example", cross_check::WorkedExampleKnown(), cross_check::WorkedExampleCounts(),
           Grade::ThirdOrder},
          {cross_check::kFigures[0].name, cross_check::kFigures[0].known,
           cross_check::ObservedCounts(cross_check::kFigures[0]), Grade::SecondClass},
          {cross_check::kFigures[2].name, cross_check::kFigures[2].known,
           cross_check::ObservedCounts(cross_check::kFigures[2]), Grade::SecondOrder}};
}

constexpr Quantity kClosures[] = {Quantity::W1,      Quantity::W2,           Quantity::WFixedA,
                                  Quantity::WFixedB, Quantity::WTriangleABC, Quantity::WPole};

TEST(Grade, ClosureLimitsAreTwiceTheSimulatedStandardError) {
  NormalDeviates normal;
  double worst = 0;
  for (const SimulatedFigure& figure : SimulatedFigures()) {
    SCOPED_TRACE(figure.name);
    AdjustmentWork base = cross_check::WorkOf(figure.known, figure.counts);
    const RunReport report = RunWhole(base);
    const std::optional<Vector<4>> factors = ClosureFactors(report);
    ASSERT_TRUE(factors.has_value());
    const Vector<4> byHand = FactorsByHand(base);
    for (int row = 1; row <= 4; ++row) {
      EXPECT_NEAR((*factors)[row], byHand[row], kFactorRelative * byHand[row]);
    }
    const GradeLimits limits = *LimitsOf(figure.grade);
    const double mbeta = limits.angleError;
    // The standard error of each closure: a triangle's is 2 mbeta (four angles, coefficient 1),
    // the others half their limit; w(3), judged by the table, has sqrt(2) mbeta.
    const double expected[] = {2 * mbeta,
                               2 * mbeta,
                               LimitOf(Quantity::WFixedA, limits, *factors) / 2,
                               LimitOf(Quantity::WFixedB, limits, *factors) / 2,
                               (*factors)[3] * mbeta,
                               LimitOf(Quantity::WPole, limits, *factors) / 2};
    double sum[6] = {}, squares[6] = {};
    for (int run = 0; run < kSimulatedRuns; ++run) {
      AngleCounts counts = figure.counts;
      for (std::int64_t& count : counts) {
        count += std::llround(normal.Next() * mbeta * cross_check::kPerSecond);
      }
      AdjustmentWork work = cross_check::WorkOf(figure.known, counts);
      const RunReport perturbed = RunWhole(work);
      ASSERT_FALSE(perturbed.failure.has_value());
      for (std::size_t q = 0; q < 6; ++q) {
        const double value = perturbed.Shown(kClosures[q])->value;
        sum[q] += value;
        squares[q] += value * value;
      }
    }
    for (std::size_t q = 0; q < 6; ++q) {
      SCOPED_TRACE(static_cast<int>(kClosures[q]));
      const double mean = sum[q] / kSimulatedRuns;
      const double sigma = std::sqrt((squares[q] / kSimulatedRuns - mean * mean) * kSimulatedRuns /
                                     (kSimulatedRuns - 1));
      EXPECT_NEAR(sigma, expected[q], kSimulatedSigmaRelative * expected[q]);
      worst = std::max(worst, std::abs(sigma - expected[q]) / expected[q]);
    }
  }
  std::cout << "closures: largest relative difference of the simulated sigma " << worst << "\n";
}

// The worked example under every grade: w1 6, w2 3, w(1) -3.22, w(2) 5.3, w(3) 0.5 seconds, w(4)
// -0.92 of its shown unit, mb 2.78 seconds.
TEST(Grade, WorkedExampleUnderEveryGrade) {
  constexpr Verdict W = Verdict::Within, B = Verdict::Beyond;
  struct Row {
    Grade grade;
    std::array<double, 7> limits;
    std::array<Verdict, 7> verdicts;
    FigureVerdict figure;
  };
  // The fixed-angle limits are 2 mbeta sqrt(3/4) and 2 mbeta sqrt(3/2); the pole's 2 mbeta
  // 5.9797669019319608 / 10, that factor from the pole coefficients of the eight angles.
  const Row rows[] = {
      {Grade::SecondOrder,
       {3.5, 3.5, 1.7320508075688772, 2.4494897427831779, 3.5, 1.1959533803863922, 1.0},
       {B, W, B, B, W, W, B},
       FigureVerdict::Beyond},
      {Grade::ThirdOrder,
       {7, 7, 3.1176914536239791, 4.4090815370097201, 7, 2.1527160846955059, 1.8},
       {W, W, B, B, W, W, B},
       FigureVerdict::Beyond},
      {Grade::FourthOrder,
       {9, 9, 4.3301270189221936, 6.1237243569579447, 9, 2.9898834509659804, 2.5},
       {W, W, W, W, W, W, B},
       FigureVerdict::Beyond},
      {Grade::FirstClass,
       {15, 15, 8.6602540378443873, 12.247448713915889, 15, 5.9797669019319608, 5},
       {W, W, W, W, W, W, W},
       FigureVerdict::Within},
      {Grade::SecondClass,
       {30, 30, 17.320508075688775, 24.494897427831779, 30, 11.959533803863922, 10},
       {W, W, W, W, W, W, W},
       FigureVerdict::Within},
  };
  const RunReport report = RunWhole(worked_example::Known(), worked_example::Observed());
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.grade));
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, row.grade);
    ASSERT_TRUE(judgement.has_value());
    EXPECT_EQ(judgement->limits.grade, row.grade);
    ASSERT_EQ(judgement->quantities.size(), 7u);
    for (std::size_t q = 0; q < 7; ++q) {
      const QuantityJudgement& judged = judgement->quantities[q];
      EXPECT_EQ(judged.quantity, kJudgedQuantities[q]);
      EXPECT_EQ(judged.value, report.Shown(judged.quantity)->value);
      EXPECT_NEAR(judged.limit, row.limits[q], 1e-14 * row.limits[q]) << "quantity " << q;
      EXPECT_EQ(judged.verdict, row.verdicts[q]) << "quantity " << q;
    }
    EXPECT_EQ(judgement->figure, row.figure);
  }
}

// A closure is judged as shown, to two decimals: 7.00 seconds is within the 7 of 三等, although
// the degrees carry it a little off; 7.01 is beyond.
TEST(Grade, AClosureOfExactlyTheLimitIsWithin) {
  struct Row {
    const char* b1;
    Verdict verdict;
  };
  for (const Row row : {Row{"42.1746", Verdict::Within}, Row{"42.174601", Verdict::Beyond},
                        Row{"42.1744", Verdict::Within}}) {
    SCOPED_TRACE(row.b1);
    AdjustmentWork work = worked_example::Work();
    work.observed[1] = row.b1;
    const RunReport report = RunWhole(work);
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, Grade::ThirdOrder);
    ASSERT_TRUE(judgement.has_value());
    EXPECT_EQ(judgement->quantities[0].quantity, Quantity::W1);
    EXPECT_EQ(judgement->quantities[0].verdict, row.verdict)
        << "w1 = " << StatedNumber(Quantity::W1, report.Shown(Quantity::W1)->value);
  }
}

// A quantity is judged as shown, to two decimals, under 三等 on the worked example with an angle
// changed: w1 and w2 that the doubles carry just past 7 seconds show 7.00 and are within, as are
// 7.004 and -7.004; 7.04 and -7.04 are beyond. w(1)'s limit, 3.1177, is no two-decimal number:
// -3.1151 is within it as carried but shows -3.12, beyond; -3.1136 shows -3.11, within.
TEST(Grade, AQuantityIsJudgedAsItIsShown) {
  struct Row {
    int angle;
    const char* text;
    std::size_t judged;  // its place in kJudgedQuantities
    double carried;      // the value the run forms, to 1e-9
    Verdict verdict;
  };
  const Row rows[] = {
      {3, "47.3614", 0, 7.00000000006, Verdict::Within},
      {8, "45.0009", 1, 7.00000000006, Verdict::Within},
      {1, "42.1746004", 0, 7.004, Verdict::Within},
      {1, "42.1731996", 0, -7.004, Verdict::Within},
      {1, "42.174604", 0, 7.04, Verdict::Beyond},
      {1, "42.173196", 0, -7.04, Verdict::Beyond},
      {2, "47.352914", 2, -3.1151437434, Verdict::Beyond},
      {2, "47.3529142", 2, -3.1136437434, Verdict::Within},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    AdjustmentWork work = worked_example::Work();
    work.observed[row.angle] = row.text;
    const RunReport report = RunWhole(work);
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, Grade::ThirdOrder);
    ASSERT_TRUE(judgement.has_value());
    const QuantityJudgement& judged = judgement->quantities.at(row.judged);
    EXPECT_EQ(judged.quantity, kJudgedQuantities[row.judged]);
    EXPECT_NEAR(judged.value, row.carried, 1e-9);
    // A value carried past its limit is past it here too, not a hair below.
    if (std::abs(row.carried) > judged.limit) {
      EXPECT_GT(std::abs(judged.value), judged.limit);
    }
    EXPECT_EQ(judged.verdict, row.verdict);
    EXPECT_EQ(WithinLimit(judged.value, judged.limit), row.verdict == Verdict::Within);
  }
}

// A figure is beyond when any one quantity is, whichever it is; mb alone is not the verdict. A
// figure of the true angles of the 3 km figure, with errors put in that leave mb within 1" and
// other closures within 二等: a triangle's closure of 4", or w(1) of 1.8".
TEST(Grade, OneClosureBeyondMakesTheFigureBeyond) {
  constexpr Verdict W = Verdict::Within, B = Verdict::Beyond;
  struct Row {
    const char* what;
    std::array<double, 8> errors;  // seconds added to the true b1..b8
    std::array<Verdict, 7> verdicts;
    FigureVerdict figure;
  };
  const Row rows[] = {
      {"none", {}, {W, W, W, W, W, W, W}, FigureVerdict::Within},
      {"1\" in each angle of ABP",
       {1, 1, 1, 1, 0, 0, 0, 0},
       {B, W, W, W, W, W, W},
       FigureVerdict::Beyond},
      {"1\" in each angle of BCP",
       {0, 0, 0, 0, 1, 1, 1, 1},
       {W, B, W, W, W, W, W},
       FigureVerdict::Beyond},
      {"1.8\" in b2, -0.6\" in b1, b3 and b4",
       {-0.6, 1.8, -0.6, -0.6, 0, 0, 0, 0},
       {W, W, B, W, W, W, W},
       FigureVerdict::Beyond},
  };
  cross_check::FigureCase figure = cross_check::kFigures[1];
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    figure.noise = row.errors;
    AdjustmentWork work = cross_check::WorkOf(figure.known, cross_check::ObservedCounts(figure));
    const RunReport report = RunWhole(work);
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, Grade::SecondOrder);
    ASSERT_TRUE(judgement.has_value());
    ASSERT_EQ(judgement->quantities.size(), 7u);
    for (std::size_t q = 0; q < 7; ++q) {
      EXPECT_EQ(judgement->quantities[q].verdict, row.verdicts[q])
          << "quantity " << q << " = " << judgement->quantities[q].value;
    }
    EXPECT_EQ(judgement->figure, row.figure);
  }
}

// A failed run is judged on the closures and mb it formed, and is never Within as a whole.
TEST(Grade, AFailedRunJudgesWhatItFormed) {
  for (const failure_figures::FailureFigure& f : failure_figures::kFailures) {
    SCOPED_TRACE(f.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = f.angles[static_cast<std::size_t>(i - 1)];
    const RunReport report = RunWhole(f.known, observed);
    ASSERT_TRUE(report.failure.has_value());
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, Grade::SecondClass);
    ASSERT_TRUE(judgement.has_value());
    std::vector<Quantity> judged, expected;
    for (const QuantityJudgement& q : judgement->quantities) judged.push_back(q.quantity);
    for (const Quantity q : f.written) {
      if (q <= Quantity::WPole || q == Quantity::Mb) expected.push_back(q);
    }
    EXPECT_EQ(judged, expected);
    EXPECT_NE(judgement->figure, FigureVerdict::Within);
  }
}

// A stopped run is Beyond when what it formed is beyond, else Incomplete: a coordinate that is no
// number stops the run after w1 = 6 and w2 = 3, beyond 二等's 3.5 and within 三等's 7.
TEST(Grade, AStoppedRunBeyondOnWhatItFormedIsBeyond) {
  struct Row {
    const char* failure;
    Grade grade;
    FigureVerdict figure;
  };
  const Row rows[] = {
      {"coordinate that is no number", Grade::SecondOrder, FigureVerdict::Beyond},
      {"coordinate that is no number", Grade::ThirdOrder, FigureVerdict::Incomplete},
      {"adjusted angle with a negative sine", Grade::SecondClass, FigureVerdict::Beyond},
      {"angle that is no number", Grade::SecondOrder, FigureVerdict::Incomplete},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.failure);
    const auto f =
        std::find_if(failure_figures::kFailures.begin(), failure_figures::kFailures.end(),
                     [&row](const failure_figures::FailureFigure& figure) {
                       return std::string_view(figure.name) == row.failure;
                     });
    ASSERT_NE(f, failure_figures::kFailures.end());
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = f->angles[static_cast<std::size_t>(i - 1)];
    const RunReport report = RunWhole(f->known, observed);
    ASSERT_TRUE(report.failure.has_value());
    const std::optional<FigureJudgement> judgement = JudgeFigure(report, row.grade);
    ASSERT_TRUE(judgement.has_value());
    EXPECT_EQ(judgement->figure, row.figure);
  }
}

}  // namespace
}  // namespace velmora
