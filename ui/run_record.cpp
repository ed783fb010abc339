#include "run_record.h"

#include <utility>

namespace velmora::ui {

RunRecord MakeRunRecord(RunReport report, const QString& pointName, const QString& failureMessage) {
  return RunRecord{std::move(report), pointName, QDateTime::currentDateTime(), failureMessage};
}

}  // namespace velmora::ui
