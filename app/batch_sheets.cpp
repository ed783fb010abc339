#include "batch_sheets.h"

#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <functional>
#include <string>

#include "ended_run.h"
#include "figure_svg.h"
#include "new_files.h"
#include "sheet_file.h"

namespace velmora::app {

namespace {

// Names tried before a folder is taken to be beyond use.
constexpr int kMostCopies = 100000;

// Writes `bytes` whole under a temporary name in `folder`, synced, and then gives it the first of
// nameOf(1), nameOf(2), ... that no file, folder or link has, in one step; false with the path
// (or the folder's) and why.
bool WriteNewFile(const QDir& folder, const QByteArray& bytes,
                  const std::function<QString(int copy)>& nameOf, QString* path, QString* error) {
  *path = folder.path();
  std::string temporary;
  const int descriptor =
      CreateTemporaryIn(QFile::encodeName(folder.path()).toStdString(), &temporary);
  if (descriptor < 0) {
    *error = QString::fromLocal8Bit(Reason(errno));
    return false;
  }
  // Synced before it is named, so that a named file is a whole one.
  bool written = WriteAll(descriptor, std::string_view(bytes.constData(), bytes.size())) &&
                 ::fsync(descriptor) == 0;
  int failure = written ? 0 : errno;
  if (::close(descriptor) != 0 && written) {
    written = false;
    failure = errno;
  }
  for (int copy = 1; written && copy <= kMostCopies; ++copy) {
    *path = folder.filePath(nameOf(copy));
    failure = NameWithoutReplacing(temporary, QFile::encodeName(*path).toStdString());
    if (failure == 0) return true;
    if (failure != EEXIST) break;
  }
  ::unlink(temporary.c_str());
  *error = QString::fromLocal8Bit(Reason(failure));
  return false;
}

}  // namespace

bool SheetFolder::MakeFolder(const QString& path, bool drawings) {
  QDir& dir = drawings ? drawings_ : dir_;
  (drawings ? drawn_ : sheets_) = true;
  dir.setPath(path);
  return dir.mkpath(QStringLiteral("."));
}

bool SheetFolder::Write(RunReport report, RunJudgement judgement, const QString& pointName,
                        QString* path, QString* error) {
  const ui::EndedRun record = ui::MakeEndedRun(std::move(report), std::move(judgement), pointName);
  const auto sheetName = [&record](int copy) {
    return ui::SheetFileName(record.pointName, record.time.date(), copy);
  };
  if (drawn_) {
    const QByteArray svg = drawing::FigureSvg(record.report, record.judgement, record.pointName,
                                              drawing::kOneSigmaProbability);
    // The sheet's name with the drawing's suffix: the two have suffixes of one length.
    const auto drawingName = [&sheetName](int copy) {
      return sheetName(copy).chopped(4) + QStringLiteral(".svg");
    };
    if (!WriteNewFile(drawings_, svg, drawingName, path, error)) return false;
  }
  return !sheets_ || WriteNewFile(dir_, ui::SheetPdf(record), sheetName, path, error);
}

}  // namespace velmora::app
