#include "run_judgement.h"

namespace velmora {

namespace {

TauNotMade WhyNotMade(const RunReport& report, const std::vector<FigureFinding>& findings) {
  const std::optional<AngleDiagnostics>& d = report.diagnostics;
  if (!findings.empty()) return TauNotMade::FigureCheckFailed;
  if (!d) return TauNotMade::RunStopped;
  if (!d->redundancy) return TauNotMade::ConditionsDependent;
  return TauNotMade::MbTooSmall;
}

}  // namespace

RunJudgement JudgeRun(const RunReport& report, Grade grade) {
  RunJudgement judgement;
  judgement.grade = grade;
  judgement.findings = CheckFigure(report);
  judgement.tau = TauTestOutcome(report, judgement.findings);
  if (judgement.tau == TauOutcome::NotDone) {
    judgement.tauNotMade = WhyNotMade(report, judgement.findings);
  }
  judgement.limits = JudgeFigure(report, grade);
  return judgement;
}

}  // namespace velmora
