// The check of a figure that cannot be right: the common blunders of the known points run to the
// end, and the check names what is out; a sound figure passes, and its tau test stands.
#include "figure_check.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "failure_figures.h"
#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

struct Expected {
  FindingKind kind;
  std::optional<Quantity> quantity;
  std::optional<Side> side;
  double value;
  double limit = kLoosestClosure;  // of a closure or mb beyond it
};

constexpr FindingKind kBeyond = FindingKind::BeyondLoosestLimit;
constexpr FindingKind kSide = FindingKind::SideNotPositive;
constexpr FindingKind kNegative = FindingKind::NegativeError;
// The values as the run forms them, to the rounding of their last digit.
constexpr double kValueRelative = 1e-12;

struct Blunder {
  const char* name;
  KnownPoints known;
  std::vector<Expected> findings;
  std::vector<std::pair<int, const char*>> angles = {};  // the worked example's, but these
};

const KnownPoints kExample = {"5000", "3000", "6200", "4000", "5100", "5200"};

// The worked example's angles on its known points A (5000, 3000), B (6200, 4000), C (5100, 5200)
// given wrongly, or its points with an angle mistyped. Between them every finding the check can
// make of a complete run, each side once where its neighbours are sound, so that a check of the
// wrong side or in the wrong place shows.
const Blunder kBlunders[] = {
    {"A and B swapped",
     {"6200", "4000", "5000", "3000", "5100", "5200"},
     {{kBeyond, Quantity::WFixedA, {}, -810410.05353966588},
      {kBeyond, Quantity::WFixedB, {}, -810401.52985625667},
      {kBeyond, Quantity::Mb, {}, 1025076.2532115763},
      {kSide, {}, Side::BP, -1289.6348783441165},
      {kNegative, Quantity::Md, {}, -4481868.4512291234}}},
    {"A = B",
     {"5000", "3000", "5000", "3000", "5100", "5200"},
     {{kBeyond, Quantity::WFixedA, {}, -1115303.2760799939},
      {kBeyond, Quantity::WFixedB, {}, -343101.47392000601},
      {kBeyond, Quantity::Mb, {}, 1036986.2372442848},
      {kSide, {}, Side::AB, 0},
      {kSide, {}, Side::AP, 0},
      {kSide, {}, Side::BP, 0}}},
    {"A, B and C on one line",
     {"5000", "3000", "5050", "4100", "5100", "5200"},
     {{kBeyond, Quantity::WFixedA, {}, 171327.50000000003},
      {kBeyond, Quantity::WFixedB, {}, -333732.25},
      {kBeyond, Quantity::Mb, {}, 136299.95775194574}}},
    {"C typed on A",
     {"5000", "3000", "6200", "4000", "5000", "3000"},
     {{kBeyond, Quantity::WFixedA, {}, -657372.4440637494},
      {kBeyond, Quantity::WFixedB, {}, 314267.75},
      {kBeyond, Quantity::Mb, {}, 419848.2608195389},
      {kSide, {}, Side::AC, 0}}},
    {"C typed on B",
     {"5000", "3000", "6200", "4000", "6200", "4000"},
     {{kBeyond, Quantity::WFixedA, {}, 171327.50000000003},
      {kBeyond, Quantity::WFixedB, {}, -801032.3059362506},
      {kBeyond, Quantity::Mb, {}, 374457.2904144979},
      {kSide, {}, Side::BC, 0},
      {kSide, {}, Side::AP, -2301.0448056107152},
      {kSide, {}, Side::BP, -3584.7034859493083},
      {kSide, {}, Side::CP, 0},
      {kNegative, Quantity::Md, {}, -4550841.3010325124}}},
    {"B's point typed for A, A's for B and C",
     {"6200", "4000", "5000", "3000", "5000", "3000"},
     {{kBeyond, Quantity::WFixedA, {}, 171327.50000000003},
      {kBeyond, Quantity::WFixedB, {}, -153032.30593625057},
      {kBeyond, Quantity::Mb, {}, 98260.009860707592},
      {kSide, {}, Side::BC, 0},
      {kSide, {}, Side::CP, 0}}},
    {"B's point typed for A and C, A's for B",
     {"6200", "4000", "5000", "3000", "6200", "4000"},
     {{kBeyond, Quantity::WFixedA, {}, -9372.4440637494263},
      {kBeyond, Quantity::WFixedB, {}, 314267.75},
      {kBeyond, Quantity::Mb, {}, 174152.17251636111},
      {kSide, {}, Side::AC, 0},
      {kSide, {}, Side::AP, -32.573318226492063}}},
    {"C's point typed for A",
     {"5100", "5200", "6200", "4000", "5100", "5200"},
     {{kBeyond, Quantity::WFixedA, {}, -971634.89052408363},
      {kBeyond, Quantity::WFixedB, {}, 314267.75},
      {kBeyond, Quantity::Mb, {}, 663278.53415258182},
      {kSide, {}, Side::AC, 0},
      {kSide, {}, Side::CP, -48.423350236586636}}},
    {"b1 two minutes too large",
     kExample,
     {{kBeyond, Quantity::W1, {}, 125.99999999998772},
      {kBeyond, Quantity::WFixedB, {}, 95.303539665900416},
      {kBeyond, Quantity::WTriangleABC, {}, 60.499999999979082},
      {kBeyond, Quantity::WPole, {}, 26.794224045545434, 17.936169059447717}},
     {{1, "42.1945"}}},
    {"b5 two minutes too large",
     kExample,
     {{kBeyond, Quantity::W2, {}, 122.99999999999045},
      {kBeyond, Quantity::WPole, {}, 24.389300301486116, 17.936710161187779}},
     {{5, "45.0157"}}},
};

TEST(FigureCheck, BlundersAreNamed) {
  for (const Blunder& blunder : kBlunders) {
    SCOPED_TRACE(blunder.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) {
      observed[i] = worked_example::kAngles[static_cast<std::size_t>(i - 1)];
    }
    for (const auto& [angle, text] : blunder.angles) observed[angle] = text;
    const RunReport report = RunWhole(blunder.known, observed);
    ASSERT_FALSE(report.failure.has_value());
    const std::vector<FigureFinding> findings = CheckFigure(report);
    ASSERT_EQ(findings.size(), blunder.findings.size());
    for (std::size_t k = 0; k < findings.size(); ++k) {
      SCOPED_TRACE(k);
      const Expected& expected = blunder.findings[k];
      EXPECT_EQ(findings[k].kind, expected.kind);
      EXPECT_EQ(findings[k].quantity, expected.quantity);
      EXPECT_EQ(findings[k].side, expected.side);
      EXPECT_NEAR(findings[k].value, expected.value, kValueRelative * std::abs(expected.value));
      EXPECT_NEAR(findings[k].limit, expected.kind == kBeyond ? expected.limit : 0,
                  kValueRelative * expected.limit);
    }
    EXPECT_EQ(TauTestOutcome(report, findings), TauOutcome::NotDone);
  }
}

TEST(FigureCheck, WorkedExamplePasses) {
  const RunReport report = RunWhole(worked_example::Known(), worked_example::Observed());
  const std::vector<FigureFinding> findings = CheckFigure(report);
  EXPECT_TRUE(findings.empty());
  EXPECT_EQ(TauTestOutcome(report, findings), TauOutcome::NoSuspect);
}

// Each limit at its edge, on the worked example with angles changed: w1 of 60.00 seconds passes
// and 60.01 fails, w2 likewise; b3 raised and b4 lowered alike leave every closure but w(4), whose
// limit is 2 x 15 seconds times its factor 5.9797669019319608, 17.939300705795882 as shown.
TEST(FigureCheck, EachLimitAtItsEdge) {
  struct Row {
    std::vector<std::pair<int, const char*>> angles;
    std::vector<Quantity> beyond;
  };
  const Row rows[] = {
      {{{1, "42.1839"}}, {}},
      {{{1, "42.183901"}}, {Quantity::W1}},
      {{{5, "44.5854"}}, {}},
      {{{5, "44.585399"}}, {Quantity::W2}},
      // The doubles carry these just past 60 seconds while they show 60.00: within.
      {{{4, "42.3133"}}, {}},
      {{{1, "42.1639"}}, {}},
      {{{8, "45.0102"}}, {}},
      // Shown to two decimals, not one or three: 60.004 is 60.00, 60.04 and -60.01 are beyond.
      {{{1, "42.1839004"}}, {}},
      {{{1, "42.183904"}}, {Quantity::W1}},
      {{{1, "42.163899"}}, {Quantity::W1}},
      {{{3, "47.3653"}, {4, "42.2959"}}, {}},
      {{{3, "47.3703"}, {4, "42.2909"}}, {Quantity::WPole}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.angles.back().second);
    AdjustmentWork work = worked_example::Work();
    for (const auto& [angle, text] : row.angles) work.observed[angle] = text;
    const RunReport report = RunWhole(work);
    std::vector<Quantity> beyond;
    for (const FigureFinding& finding : CheckFigure(report)) {
      if (finding.kind == kBeyond) beyond.push_back(*finding.quantity);
    }
    EXPECT_EQ(beyond, row.beyond);
  }
}

// A failed run is checked as far as it came: a run stopped by a negative 1/Ps names it.
TEST(FigureCheck, AFailedRunIsCheckedAsFarAsItCame) {
  std::vector<std::string> negative;
  for (const failure_figures::FailureFigure& f : failure_figures::kFailures) {
    SCOPED_TRACE(f.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) observed[i] = f.angles[static_cast<std::size_t>(i - 1)];
    const RunReport report = RunWhole(f.known, observed);
    const std::vector<FigureFinding> findings = CheckFigure(report);
    for (const FigureFinding& finding : findings) {
      if (finding.quantity) {
        EXPECT_NE(report.Shown(*finding.quantity), nullptr);
      }
      if (finding.kind == kNegative) {
        negative.push_back(f.name);
        EXPECT_EQ(finding.quantity, Quantity::InvPs);
        EXPECT_EQ(finding.value, report.Shown(Quantity::InvPs)->value);
        EXPECT_LT(finding.value, 0);
      }
    }
    EXPECT_EQ(TauTestOutcome(report, findings), TauOutcome::NotDone);
  }
  EXPECT_EQ(negative, std::vector<std::string>{"negative weight reciprocal of the side"});
}

}  // namespace
}  // namespace velmora
