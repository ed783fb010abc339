// The computation sheet of a run: one A4 page in Chinese, with the window's captions and unit
// words, for the job file and its reviewer; and the same quantities as lines of caption, value and
// unit for a spreadsheet. Every quantity the window shows appears in the window's own digits; the
// sheet's own quantities (corrections, sides, azimuths, the ellipse, r and tau) with fixed
// decimals.
//
// The sheet is built here once as data, sections of lines; the page (sheet_page.h) and the copy
// (sheet_copy.h) render it.
#pragma once

#include <QList>
#include <QString>

#include "ended_run.h"
#include "sheet_text.h"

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
Sheet BuildSheet(const EndedRun& record);

// The lines of the copy (all but the page's own), in the order of the sheet.
QList<SheetLine> SheetLines(const EndedRun& record);

}  // namespace velmora::ui
