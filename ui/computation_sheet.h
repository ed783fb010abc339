// The computation sheet of a run: one A4 page in Chinese, with the window's captions and unit
// words, for the job file and its reviewer; and the same quantities as lines of caption, value and
// unit for a spreadsheet. Every quantity the window shows appears in the window's own digits.
#pragma once

#include <QList>
#include <QString>

#include "run_record.h"

class QPagedPaintDevice;

namespace velmora::ui {

struct SheetLine {
  QString caption;
  QString value;
  QString unit;  // may be empty
};

// Every input, computed quantity and the failure message, in the order of the sheet.
QList<SheetLine> SheetLines(const RunRecord& record);

// The lines as tab-separated text, one line each, ending in a newline.
QString SheetTabSeparated(const RunRecord& record);
// The lines as an HTML table of three columns, for pasting into a spreadsheet.
QString SheetHtmlTable(const RunRecord& record);

// The whole sheet as HTML: heading, known points, angle table, closures, sides and azimuths,
// precision, P from A, B and C, P's error ellipse; a failed run ends with its message.
QString SheetHtml(const RunRecord& record);

// Lays the sheet out on the device's page and paints it, shrunk if need be to stay on one page.
void PaintSheet(const RunRecord& record, QPagedPaintDevice& device);

// The text with each control character made a blank: a tab or line break pasted into the point
// name splits no line or column of the copied text and reaches no heading or title raw. A blank
// rather than a symbol such as ␉, which the sheet's fonts do not draw.
QString WithoutControlCharacters(QString text);

// The program's name and version as the sheet's heading names them.
QString ProgramTitle();

}  // namespace velmora::ui
