// A run judged once: what the figure check found, what the tau test says (and why it was not
// made), and under a grade each judged quantity's limit and verdict and the figure's. Formed when
// the run ends and again when the grade changes; the window, the sheet, the copy and the batch
// output only word it, so that no two of them can disagree.
#pragma once

#include <optional>
#include <vector>

#include "figure_check.h"
#include "grade.h"
#include "run_report.h"

namespace velmora {

// Why the tau test was not made, in the order it is asked: a figure that cannot be right, a run
// that stopped before the diagnostics, conditions that are dependent (no redundancy numbers), an
// mb below kLeastTestedMb.
enum class TauNotMade { FigureCheckFailed, RunStopped, ConditionsDependent, MbTooSmall };

struct RunJudgement {
  Grade grade = Grade::None;            // what the limits are of
  std::vector<FigureFinding> findings;  // the figure check's; empty: the figure passes
  TauOutcome tau = TauOutcome::NotDone;
  std::optional<TauNotMade> tauNotMade;   // set exactly when tau is NotDone
  std::optional<FigureJudgement> limits;  // none for Grade::None
};

// The report judged against the grade. Pure, like the checks it gathers.
RunJudgement JudgeRun(const RunReport& report, Grade grade);

}  // namespace velmora
