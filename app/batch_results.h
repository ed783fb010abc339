// The batch mode's results file: one row per figure row, in the input's order, each result in the
// digits the window shows for it without its padding and unit, then the input's extra columns.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <string>

#include "figure_file.h"
#include "grade.h"
#include "run_judgement.h"
#include "run_report.h"

namespace velmora::app {

// Writes the rows as CSV in UTF-8, each ending in CRLF, appended to `out`. The words every row
// repeats are looked up once, so a writer is made after the operator's language is installed.
class ResultWriter {
 public:
  explicit ResultWriter(Grade grade);

  // The header row: line, name, status, place, the seventeen results, suspect, grade, verdict and
  // check, then the input's extra columns.
  void AppendHeader(std::string& out, const QStringList& extraColumns) const;

  // The results of a row that is no figure: status "error" and the column as its place.
  void AppendError(std::string& out, const fieldbook::FigureRow& row) const;

  // The results of a figure's run: its status, the failure's place, every quantity the run
  // formed, and from the run's judgement the tau test's verdict, the grade's name and the verdict
  // against its limits (both empty for Grade::None), and the figure check's sentence. The status is
  // "ok"; the failure's kind in the window's words; for a figure that cannot be right, words that
  // say so; or with `sheetNotSaved`, the reason a sheet could not be saved, words that say so and
  // that reason as its place. Returns whether the row is all right: computed, possibly right, its
  // sheet saved.
  bool AppendRun(std::string& out, const fieldbook::FigureRow& row, const RunReport& report,
                 const RunJudgement& judgement, const QString& sheetNotSaved = {}) const;

 private:
  std::string gradeName_;
  std::string tauNotDone_, tauNone_;
  std::string cannotBeRight_, sheetNotSaved_;
  std::array<std::string, kAngleCount + 1> suspect_;  // B（k） for angle k, 1..8
};

}  // namespace velmora::app
