// The batch mode's computation sheets, drawn as the window draws them: the window's program gives
// them to the batch, the program `velmora` hands --sheets to it.
#pragma once

#include <QDir>

#include "batch_run.h"

namespace velmora::app {

// Each sheet, and each drawing as SVG, under the name the window proposes, or that name with
// " (2)", " (3)" ... before the suffix when a file, folder or link of that name exists. A sheet is
// written whole under a temporary name and then given its name only where none is, in one step: no
// file is replaced, no link followed, and two batches writing into one folder each keep their own
// sheets. Expects a QGuiApplication: its fonts and PDF writer.
class SheetFolder final : public SheetWriter {
 public:
  bool MakeFolder(const QString& path, bool drawings) override;
  bool Write(RunReport report, RunJudgement judgement, const QString& pointName, QString* path,
             QString* error) override;

 private:
  QDir dir_;
  QDir drawings_;
  bool sheets_ = false, drawn_ = false;
};

}  // namespace velmora::app
