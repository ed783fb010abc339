// The batch mode: every figure of a file computed as the window computes it, without a display,
// one results row per figure row, streamed so that the file's length costs no memory.
#pragma once

#include <QString>
#include <cstdio>

#include "command_line.h"
#include "grade.h"
#include "run_judgement.h"
#include "run_report.h"

namespace velmora::app {

// The computation sheets of --sheets DIR. Qt Gui draws them, which the batch mode does without, so
// the window's program gives them (batch_sheets.h).
class SheetWriter {
 public:
  virtual ~SheetWriter() = default;
  // Makes the folder the sheets, or the drawings, go in if it is not there; false when it cannot
  // be made. Only what has a folder is written.
  virtual bool MakeFolder(const QString& path, bool drawings) = 0;
  // Writes the sheet and the drawing of a figure's run, with its judgement, into their folders;
  // false on failure, with the file's path and why.
  virtual bool Write(RunReport report, RunJudgement judgement, const QString& pointName,
                     QString* path, QString* error) = 0;
};

// Runs the batch and returns its exit status: 0 every figure computed, 1 some row failed, was no
// figure, cannot be right or lost its sheet, 2 the figures or the results could not be read or
// written. Rows that are no figure and files that
// fail are told on `errors`. Expects a QCoreApplication. With --sheets, `sheets` writes them and
// must be given (SheetFolder needs a QGuiApplication as well); without, it is not used.
int RunBatch(const BatchOptions& options, std::FILE* errors, SheetWriter* sheets);

}  // namespace velmora::app
