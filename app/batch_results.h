// The batch mode's results file: one row per figure row, in the input's order, each result in the
// digits the window shows for it without its padding and unit, then the input's extra columns.
#pragma once

#include <QStringList>
#include <string>

#include "figure_file.h"
#include "grade.h"
#include "run_report.h"

namespace velmora::app {

// The rows are appended to `out` as CSV in UTF-8, each ending in CRLF.

// The results' header row: line, name, status, place, the seventeen results, suspect, grade,
// verdict and check, then the input's extra columns.
void AppendResultHeader(std::string& out, const QStringList& extraColumns);

// The results of a row that is no figure: status "error" and the column as its place.
void AppendErrorResults(std::string& out, const fieldbook::FigureRow& row);

// The results of a figure's run: status "ok" or the failure's kind in the window's words, the
// failure's place, every quantity the run formed, the tau test's verdict, the grade's name and the
// verdict against its limits (both empty for Grade::None), and the figure check's sentence.
void AppendRunResults(std::string& out, const fieldbook::FigureRow& row, const RunReport& report,
                      Grade grade);

}  // namespace velmora::app
