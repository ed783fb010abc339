// The check of a figure that cannot be right: the common blunders of the known points run to the
// end, and the check names what is out; a sound figure passes, and its tau test stands.
#include "figure_check.h"

#include <gtest/gtest.h>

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
};

// The worked example's angles on its known points A (5000, 3000), B (6200, 4000), C (5100, 5200)
// given wrongly.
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
};

TEST(FigureCheck, BlundersAreNamed) {
  for (const Blunder& blunder : kBlunders) {
    SCOPED_TRACE(blunder.name);
    ObservedAngles observed;
    for (int i = 1; i <= 8; ++i) {
      observed[i] = worked_example::kAngles[static_cast<std::size_t>(i - 1)];
    }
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
      EXPECT_EQ(findings[k].limit, expected.kind == kBeyond ? kLoosestClosure : 0);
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
    }
    EXPECT_EQ(TauTestOutcome(report, findings), TauOutcome::NotDone);
  }
}

}  // namespace
}  // namespace velmora
