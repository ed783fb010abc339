// A run that has ended, completed or stopped, as the computation sheet shows it once the run's
// working record is gone: the engine's report of the run (inputs, angles with both groups of
// corrections, sides and azimuths, every shown quantity with its value, P's error ellipse, and how
// far a failed run came), with what only the window knows: the point name and when the run ended.
#pragma once

#include <QDateTime>
#include <QString>

#include "grade.h"
#include "run_report.h"

namespace velmora::ui {

struct EndedRun {
  RunReport report;
  QString pointName;          // as typed
  QDateTime time;             // when the run ended
  Grade grade = Grade::None;  // what the sheet and the copy judge the run against

  bool failed() const { return report.failure.has_value(); }
};

// A run that ended now with this report.
EndedRun MakeEndedRun(RunReport report, const QString& pointName);

}  // namespace velmora::ui
