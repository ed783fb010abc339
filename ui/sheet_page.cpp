#include "sheet_page.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <algorithm>

#include "computation_sheet.h"
#include "sheet_face.h"

namespace velmora::ui {

namespace {

const QString kNotComputed = QStringLiteral("—");
// The resolution that a text layout's lengths (paddings, margins) are given in.
constexpr double kLayoutDpi = 96;

bool IsCjk(QChar c) {
  return c.unicode() >= 0x2E80;
}

// The text escaped for the page, each run of Chinese set in the CJK face by name. Left to font
// fallback, the print preview would draw it scaled for the screen rather than the printer: at
// three quarters of its size, and lower than the Latin text beside it.
QString Html(const QString& text) {
  const QString cjkRun =
      QStringLiteral("<span style=\"font-family:'%1'\">%2</span>").arg(SheetFamilies().last());
  QString html;
  for (qsizetype start = 0; start < text.size();) {
    const bool cjk = IsCjk(text[start]);
    qsizetype end = start;
    while (end < text.size() && IsCjk(text[end]) == cjk) ++end;
    const QString run = text.mid(start, end - start).toHtmlEscaped();
    html += cjk ? cjkRun.arg(run) : run;
    start = end;
  }
  return html;
}

QString Cell(const QString& text, const char* align, const char* tag = "td") {
  return QStringLiteral("<%1 align=\"%2\">%3</%1>")
      .arg(QLatin1String(tag), QLatin1String(align), Html(text));
}

// A number is never broken over two lines, however narrow its column: its words break instead.
QString NumberCell(const QString& text) {
  return QStringLiteral("<td align=\"right\" style=\"white-space: nowrap\">%1</td>")
      .arg(Html(text));
}

QString Table(const QString& rows) {
  return QStringLiteral(
             "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
             "style=\"border-collapse: collapse; border-color: #444;\">%1</table>")
      .arg(rows);
}

QString PageCaption(const SheetLine& line) {
  return line.row.isEmpty() ? line.caption : line.row;
}

QString HeadingHtml(const SheetSection& section) {
  QStringList parts;
  for (const SheetLine& line : section.lines) {
    if (line.shows != SheetShows::CopyOnly) parts << PageCaption(line) + u' ' + line.value;
  }
  return QStringLiteral("<p align=\"center\">%1</p>").arg(Html(parts.join(QStringLiteral("　　"))));
}

// Caption, value right-aligned and unit: two lines to a row, the copy's own lines left out.
QString PairsHtml(QList<SheetLine> lines) {
  lines.removeIf([](const SheetLine& line) { return line.shows == SheetShows::CopyOnly; });
  QString rows;
  for (qsizetype k = 0; k < lines.size(); k += 2) {
    rows += QStringLiteral("<tr>");
    for (qsizetype j = k; j < k + 2; ++j) {
      if (j >= lines.size()) {
        rows += QStringLiteral("<td></td><td></td><td></td>");
        continue;
      }
      const SheetLine& line = lines[j];
      rows += Cell(PageCaption(line), "left") + Cell(line.value, "right") + Cell(line.unit, "left");
    }
    rows += QStringLiteral("</tr>");
  }
  return Table(rows);
}

const SheetLine* Find(const QList<SheetLine>& lines, const QString& row, const QString& column) {
  for (const SheetLine& line : lines) {
    if (line.row == row && line.column == column) return &line;
  }
  return nullptr;
}

// A row per row label and a column per column name, each in the order first met; the unit in the
// column's head; a cell the run did not reach shows a dash. A column of numbers is right-aligned.
QString TableHtml(const SheetSection& section) {
  QStringList rowNames, columns, heads;
  QList<bool> numeric;
  for (const SheetLine& line : section.lines) {
    if (line.shows == SheetShows::CopyOnly) continue;
    if (!rowNames.contains(line.row)) rowNames << line.row;
    qsizetype c = columns.indexOf(line.column);
    if (c < 0) {
      columns << line.column;
      heads << line.column;
      numeric << true;
      c = columns.size() - 1;
    }
    if (!line.unit.isEmpty() && heads[c] == line.column) heads[c] += u' ' + line.unit;
    if (!line.value.isEmpty() && !line.number) numeric[c] = false;
  }
  QString rows = QStringLiteral("<tr>") + Cell(section.corner, "center", "th");
  for (const QString& head : heads) rows += Cell(head, "center", "th");
  rows += QStringLiteral("</tr>");
  for (const QString& row : rowNames) {
    rows += QStringLiteral("<tr>") + Cell(row, "left");
    for (qsizetype c = 0; c < columns.size(); ++c) {
      const SheetLine* line = Find(section.lines, row, columns[c]);
      const QString value = line ? line->value : kNotComputed;
      rows += numeric[c] ? NumberCell(value) : Cell(value, "center");
    }
    rows += QStringLiteral("</tr>");
  }
  return Table(rows);
}

QString SectionHtml(const SheetSection& section) {
  QString html;
  if (!section.title.isEmpty()) {
    html += QStringLiteral("<h3>%1</h3>").arg(Html(section.title));
  }
  switch (section.layout) {
    case SheetLayout::Heading:
      html += HeadingHtml(section);
      break;
    case SheetLayout::Pairs:
      html += PairsHtml(section.lines);
      break;
    case SheetLayout::Table:
      html += TableHtml(section);
      break;
    case SheetLayout::Notes:
      break;
  }
  for (const QString& note : section.notes) {
    html += QStringLiteral("<p>%1</p>").arg(Html(note));
  }
  return html;
}

bool HasCjk(const QString& text) {
  return std::any_of(text.cbegin(), text.cend(), IsCjk);
}

// Sets every cell of Latin text alone lower by the difference of the faces' ascents: the CJK face
// rises higher than the Latin one, and a line takes the ascent of the faces it draws with, so that
// digits would otherwise stand higher than the Chinese caption beside them.
void AlignBaselines(QTextDocument& document, int dpi) {
  const QStringList families = SheetFamilies();
  QFont latin = SheetFont(dpi), cjk = SheetFont(dpi);
  latin.setFamilies({families.first()});
  cjk.setFamilies({families.last()});
  // The layout scales cell paddings from 96 dpi to the device, but not the fonts' pixel sizes.
  const double drop =
      (QFontMetricsF(cjk).ascent() - QFontMetricsF(latin).ascent()) * kLayoutDpi / dpi;
  if (!(drop > 0)) return;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    for (int r = 0; r < table->rows(); ++r) {
      for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(r, c);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
        if (HasCjk(cursor.selectedText())) continue;
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setTopPadding(table->format().cellPadding() + drop);
        table->cellAt(r, c).setFormat(format);
      }
    }
  }
}

// The page for a device of `dpi` dots per inch: font sizes in its pixels.
QString PageHtml(const EndedRun& record, int dpi) {
  const auto pixels = [dpi](double points) { return qRound(points * dpi / 72); };
  const Sheet sheet = BuildSheet(record);
  QString html = QStringLiteral(
                     "<html><head><style>"
                     "h2 { font-size: %1px; margin: 0; } "
                     "h3 { font-size: %2px; margin-top: 8px; margin-bottom: 3px; } "
                     "th { background-color: #e8e8e8; font-weight: bold; } p { margin: 2px; }"
                     "</style></head><body>")
                     .arg(pixels(kSheetTitlePoints))
                     .arg(pixels(kSheetSectionPoints));
  html += QStringLiteral("<h2 align=\"center\">%1</h2>").arg(Html(sheet.title));
  for (const SheetSection& section : sheet.sections) html += SectionHtml(section);
  return html + QStringLiteral("</body></html>");
}

}  // namespace

QString SheetHtml(const EndedRun& record) {
  return PageHtml(record, 96);
}

QString SheetCharacters(const EndedRun& record) {
  QTextDocument page;
  page.setHtml(SheetHtml(record));
  return page.toPlainText();
}

void SetSheetPage(QPagedPaintDevice& device) {
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
}

void PaintSheet(const EndedRun& record, QPagedPaintDevice& device) {
  const SheetFace face(
      SheetCharacters(record));  // outlives the painter, which embeds the face as it ends
  SetSheetPage(device);
  const int dpi = device.logicalDpiY();
  QTextDocument document;
  document.setDefaultFont(SheetFont(dpi));
  document.documentLayout()->setPaintDevice(&device);
  document.setHtml(PageHtml(record, dpi));
  AlignBaselines(document, dpi);
  const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
  document.setTextWidth(page.width());
  QPainter painter(&device);
  // A sheet taller than the page is shrunk onto it: the sheet is always one page.
  const double height = document.size().height();
  if (height > page.height()) {
    const double scale = page.height() / height;
    painter.scale(scale, scale);
    document.setTextWidth(page.width() / scale);
  }
  document.drawContents(&painter);
}

}  // namespace velmora::ui
