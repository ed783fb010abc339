#include "ended_run.h"

#include <utility>

namespace velmora::ui {

EndedRun MakeEndedRun(RunReport report, const QString& pointName) {
  return EndedRun{std::move(report), pointName, QDateTime::currentDateTime()};
}

}  // namespace velmora::ui
