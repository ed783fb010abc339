// The computation sheet as the copy puts it on the clipboard: its lines (all but the page's own)
// as caption, value and unit, in plain text and as an HTML table for a spreadsheet.
#pragma once

#include <QString>

#include "ended_run.h"

namespace velmora::ui {

// The lines as tab-separated text, one line each, ending in a newline.
QString SheetTabSeparated(const EndedRun& record);
// The lines as an HTML table of three columns, for pasting into a spreadsheet: values
// right-aligned.
QString SheetHtmlTable(const EndedRun& record);

}  // namespace velmora::ui
