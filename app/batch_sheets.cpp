#include "batch_sheets.h"

#include <QFileInfo>
#include <utility>

#include "batch_drawings.h"
#include "ended_run.h"
#include "sheet_file.h"

namespace velmora::app {

bool SheetFolder::MakeFolder(const QString& path, bool drawings) {
  QDir& dir = drawings ? drawings_ : dir_;
  (drawings ? drawn_ : sheets_) = true;
  dir.setPath(path);
  return dir.mkpath(QStringLiteral("."));
}

bool SheetFolder::Write(RunReport report, const QString& pointName, Grade grade, QString* path,
                        QString* error) {
  ui::EndedRun record = ui::MakeEndedRun(std::move(report), pointName);
  record.grade = grade;
  const QString proposed = ui::SheetFileName(record.pointName, record.time.date());
  if (drawn_ && !WriteDrawing(drawings_, record, path, error)) return false;
  if (!sheets_) return true;
  const QString stem = proposed.chopped(4);  // without ".pdf"
  *path = dir_.filePath(proposed);
  for (int n = 2; QFileInfo::exists(*path); ++n) {
    *path = dir_.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
  }
  return ui::WriteSheetPdf(record, *path, error);
}

}  // namespace velmora::app
