#include "batch_sheets.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <string>

#include "ended_run.h"
#include "new_files.h"
#include "sheet_file.h"

namespace velmora::app {

namespace {

// Names tried before a folder is taken to be beyond use.
constexpr int kMostCopies = 100000;

}  // namespace

bool SheetFolder::MakeFolder(const QString& path) {
  dir_.setPath(path);
  return dir_.mkpath(QStringLiteral("."));
}

bool SheetFolder::Write(RunReport report, RunJudgement judgement, const QString& pointName,
                        QString* path, QString* error) {
  const ui::EndedRun record = ui::MakeEndedRun(std::move(report), std::move(judgement), pointName);
  const QByteArray pdf = ui::SheetPdf(record);

  *path = dir_.path();
  const std::string folder = QFile::encodeName(dir_.path()).toStdString();
  std::string temporary;
  const int descriptor = CreateTemporaryIn(folder, &temporary);
  if (descriptor < 0) {
    *error = QString::fromLocal8Bit(Reason(errno));
    return false;
  }
  // The sheet is synced before it is named, so that a named sheet is a whole one.
  bool written = WriteAll(descriptor, std::string_view(pdf.constData(), pdf.size())) &&
                 ::fsync(descriptor) == 0;
  int failure = written ? 0 : errno;
  if (::close(descriptor) != 0 && written) {
    written = false;
    failure = errno;
  }
  for (int copy = 1; written && copy <= kMostCopies; ++copy) {
    *path = dir_.filePath(ui::SheetFileName(record.pointName, record.time.date(), copy));
    failure = NameWithoutReplacing(temporary, QFile::encodeName(*path).toStdString());
    if (failure == 0) return true;
    if (failure != EEXIST) break;
  }
  ::unlink(temporary.c_str());
  *error = QString::fromLocal8Bit(Reason(failure));
  return false;
}

}  // namespace velmora::app
