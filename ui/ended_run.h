// A run that has ended, completed or stopped, as the computation sheet shows it once the run's
// working record is gone: the engine's report of the run (inputs, angles with both groups of
// corrections, sides and azimuths, every shown quantity with its value, P's error ellipse, and how
// far a failed run came), its judgement, with what only the window knows: the point name and when
// the run ended.
#pragma once

#include <QDateTime>
#include <QString>

#include "grade.h"
#include "run_judgement.h"
#include "run_report.h"

namespace velmora::ui {

struct EndedRun {
  RunReport report;
  QString pointName;  // as typed
  QDateTime time;     // when the run ended
  // The run judged against judgement.grade, what the window, the sheet and the copy show.
  RunJudgement judgement;

  bool failed() const { return report.failure.has_value(); }
};

// A run that ended now with this report, judged against the grade.
EndedRun MakeEndedRun(RunReport report, const QString& pointName, Grade grade);

// A run that ended now with this report and the judgement already formed of it.
EndedRun MakeEndedRun(RunReport report, RunJudgement judgement, const QString& pointName);

// The run judged anew against another grade.
void JudgeAgainst(EndedRun& record, Grade grade);

}  // namespace velmora::ui
