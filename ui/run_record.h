// What one run confirmed and computed, kept for the computation sheet once the run's working
// record is gone: the engine's report of the run (inputs, angles with both groups of corrections,
// sides and azimuths, every shown quantity with its value and text, P's error ellipse, and how far
// a failed run came), with what only the window knows: the point name, when the run ended, and
// the failure message it showed.
#pragma once

#include <QDateTime>
#include <QString>

#include "grade.h"
#include "run_report.h"

namespace velmora::ui {

struct RunRecord {
  RunReport report;
  QString pointName;          // as typed
  QDateTime time;             // when the run ended
  QString failureMessage;     // empty when the run completed
  Grade grade = Grade::None;  // what the sheet and the copy judge the run against

  bool failed() const { return report.failure.has_value(); }
};

// The record of a run that ended now with this report and, if it failed, this message.
RunRecord MakeRunRecord(RunReport report, const QString& pointName, const QString& failureMessage);

}  // namespace velmora::ui
