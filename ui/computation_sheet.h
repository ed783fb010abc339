// The computation sheet of a run: one A4 page in Chinese, with the window's captions and unit
// words, for the job file and its reviewer; and the same quantities as lines of caption, value and
// unit for a spreadsheet. Every quantity the window shows appears in the window's own digits; the
// sheet's own quantities (corrections, sides, azimuths, the ellipse, r and tau) with fixed
// decimals.
//
// The sheet is built once as data, sections of lines, and rendered three times: the page
// (sheet_page.cpp), the tab-separated text and the HTML table of the copy.
#pragma once

#include <QList>
#include <QString>

#include "run_record.h"

class QPagedPaintDevice;

namespace velmora::ui {

// Where a line shows: the page lays some lines out as table cells or words of its own.
enum class SheetShows { Everywhere, PageOnly, CopyOnly };

struct SheetLine {
  QString caption;  // the copy's caption
  QString value;
  QString unit;  // may be empty
  // In a table section: the row it fills and the column it stands in. In other sections a row
  // that is not empty is the line's caption on the page.
  QString row = {};
  QString column = {};
  SheetShows shows = SheetShows::Everywhere;
  bool number = false;  // the value is a number: set right-aligned
};

enum class SheetLayout {
  Heading,  // the program, point name and time, centred under the sheet's title
  Pairs,    // caption, value, unit: two lines to a row
  Table,    // a row per `row`, a column per `column`, the unit in the column's head
  Notes,    // paragraphs only
};

struct SheetSection {
  QString title;  // empty: no heading
  SheetLayout layout;
  QList<SheetLine> lines = {};
  QString corner = {};     // Table: the head of the row labels' column
  QStringList notes = {};  // page only: paragraphs under the section
};

struct Sheet {
  QString title;
  QList<SheetSection> sections;
};

// Every input, computed quantity and the failure message, in the order of the sheet.
Sheet BuildSheet(const RunRecord& record);

// The lines of the copy (all but the page's own), in the order of the sheet.
QList<SheetLine> SheetLines(const RunRecord& record);

// The lines as tab-separated text, one line each, ending in a newline.
QString SheetTabSeparated(const RunRecord& record);
// The lines as an HTML table of three columns, for pasting into a spreadsheet: values
// right-aligned.
QString SheetHtmlTable(const RunRecord& record);

// The whole page as HTML: heading, known points, angle table with the tau test, closures, sides
// and azimuths, precision, P from A, B and C, P's error ellipse; a failed run ends with its
// message.
QString SheetHtml(const RunRecord& record);

// Gives the device the sheet's page: A4 upright, 15 mm margins on every side.
void SetSheetPage(QPagedPaintDevice& device);

// Sets the sheet's page on the device, lays the sheet out on it and paints it, shrunk if need be
// to stay on one page. Every path (PDF, printer, preview) paints through here.
void PaintSheet(const RunRecord& record, QPagedPaintDevice& device);

// The text with each control character made a blank: a tab or line break pasted into the point
// name splits no line or column of the copied text and reaches no heading or title raw. A blank
// rather than a symbol such as ␉, which the sheet's fonts do not draw.
QString WithoutControlCharacters(QString text);

// The program's name and version as the sheet's heading names them.
QString ProgramTitle();

// x rounded half-even to `decimals` and written with exactly that many decimals: "-1.50", never
// "-0.00".
QString FixedNumber(double x, int decimals);

// Whether a typed text (a coordinate, an angle) is a plain number, to be set right-aligned as the
// computed values are: "5000", "-1.50", "42.174499", "1E+304".
bool IsPlainNumber(const QString& typed);

}  // namespace velmora::ui
