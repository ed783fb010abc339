// A run judged once: the figure check, the tau test's outcome and why it was not made, and the
// limits of the grade, gathered from the report.
#include "run_judgement.h"

#include <gtest/gtest.h>

#include <optional>

#include "failure_figures.h"
#include "run.h"
#include "worked_example.h"

namespace velmora {
namespace {

struct Case {
  const char* name;
  AdjustmentWork work;
  TauOutcome tau;
  std::optional<TauNotMade> notMade;
  bool checked;  // the figure check passes
};

AdjustmentWork WorkedWith(int angle, const char* text) {
  AdjustmentWork work = worked_example::Work();
  work.observed[angle] = text;
  return work;
}

AdjustmentWork FromKnown(const KnownPoints& known, const std::array<std::string_view, 8>& angles) {
  AdjustmentWork work{};
  work.known = known;
  for (int i = 1; i <= kAngleCount; ++i) {
    work.observed[i] = std::string(angles[static_cast<std::size_t>(i - 1)]);
  }
  return work;
}

AdjustmentWork ClosingSquare() {
  return FromKnown({"5000", "3000", "6000", "4000", "5000", "5000"},
                   {"45", "45", "45", "45", "45", "45", "45", "45"});
}

TEST(RunJudgement, TauOutcomeAndWhyNotMade) {
  const failure_figures::FailureFigure& stopped = failure_figures::kFailures[0];
  const Case cases[] = {
      {"worked example", worked_example::Work(), TauOutcome::NoSuspect, std::nullopt, true},
      {"b3 planted", WorkedWith(3, "47.3633"), TauOutcome::Suspect, std::nullopt, true},
      {"A and B swapped",
       FromKnown({"6200", "4000", "5000", "3000", "5100", "5200"}, worked_example::kAngles),
       TauOutcome::NotDone, TauNotMade::FigureCheckFailed, false},
      {stopped.name, FromKnown(stopped.known, stopped.angles), TauOutcome::NotDone,
       TauNotMade::RunStopped, true},
      {"closing square", ClosingSquare(), TauOutcome::NotDone, TauNotMade::MbTooSmall, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdjustmentWork work = c.work;
    const RunReport report = RunWhole(work);
    const RunJudgement judgement = JudgeRun(report, Grade::None);
    EXPECT_EQ(judgement.tau, c.tau);
    EXPECT_EQ(judgement.tauNotMade, c.notMade);
    EXPECT_EQ(judgement.findings.empty(), c.checked);
    EXPECT_FALSE(judgement.limits.has_value());
  }
}

// The grade's limits are those JudgeFigure forms, and the judgement names its grade.
TEST(RunJudgement, LimitsOfTheGrade) {
  AdjustmentWork work = WorkedWith(3, "47.3633");
  const RunReport report = RunWhole(work);
  const RunJudgement judgement = JudgeRun(report, Grade::ThirdOrder);
  EXPECT_EQ(judgement.grade, Grade::ThirdOrder);
  ASSERT_TRUE(judgement.limits.has_value());
  const std::optional<FigureJudgement> expected = JudgeFigure(report, Grade::ThirdOrder);
  EXPECT_EQ(judgement.limits->figure, expected->figure);
  ASSERT_EQ(judgement.limits->quantities.size(), expected->quantities.size());
  for (std::size_t k = 0; k < expected->quantities.size(); ++k) {
    EXPECT_EQ(judgement.limits->quantities[k].verdict, expected->quantities[k].verdict);
    EXPECT_EQ(judgement.limits->quantities[k].limit, expected->quantities[k].limit);
  }
}

}  // namespace
}  // namespace velmora
