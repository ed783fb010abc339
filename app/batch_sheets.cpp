#include "batch_sheets.h"

#include <QFileInfo>
#include <utility>

#include "ended_run.h"
#include "sheet_file.h"

namespace velmora::app {

bool SheetFolder::MakeFolder(const QString& path) {
  dir_.setPath(path);
  return dir_.mkpath(QStringLiteral("."));
}

bool SheetFolder::Write(RunReport report, RunJudgement judgement, const QString& pointName,
                        QString* path, QString* error) {
  const ui::EndedRun record = ui::MakeEndedRun(std::move(report), std::move(judgement), pointName);
  const QString proposed = ui::SheetFileName(record.pointName, record.time.date());
  const QString stem = proposed.chopped(4);  // without ".pdf"
  *path = dir_.filePath(proposed);
  for (int n = 2; QFileInfo::exists(*path); ++n) {
    *path = dir_.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
  }
  return ui::WriteSheetPdf(record, *path, error);
}

}  // namespace velmora::app
