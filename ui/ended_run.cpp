#include "ended_run.h"

#include <utility>

namespace velmora::ui {

EndedRun MakeEndedRun(RunReport report, const QString& pointName, Grade grade) {
  RunJudgement judgement = JudgeRun(report, grade);
  return MakeEndedRun(std::move(report), std::move(judgement), pointName);
}

EndedRun MakeEndedRun(RunReport report, RunJudgement judgement, const QString& pointName) {
  return EndedRun{std::move(report), pointName, QDateTime::currentDateTime(), std::move(judgement)};
}

void JudgeAgainst(EndedRun& record, Grade grade) {
  record.judgement = JudgeRun(record.report, grade);
}

}  // namespace velmora::ui
