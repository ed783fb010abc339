#include "sheet_copy.h"

#include "computation_sheet.h"

namespace velmora::ui {

namespace {

QString HtmlCell(const QString& text, bool number = false) {
  return QStringLiteral("<td align=\"%1\">%2</td>")
      .arg(QLatin1String(number ? "right" : "left"), text.toHtmlEscaped());
}

}  // namespace

QString SheetTabSeparated(const EndedRun& record) {
  QString text;
  for (const SheetLine& line : SheetLines(record)) {
    text += line.caption + u'\t' + line.value + u'\t' + line.unit + u'\n';
  }
  return text;
}

QString SheetHtmlTable(const EndedRun& record) {
  QString rows;
  for (const SheetLine& line : SheetLines(record)) {
    rows += QStringLiteral("<tr>") + HtmlCell(line.caption) + HtmlCell(line.value, line.number) +
            HtmlCell(line.unit) + QStringLiteral("</tr>");
  }
  return QStringLiteral(
             "<html><head><meta charset=\"utf-8\"></head><body><table>%1</table></body></html>")
      .arg(rows);
}

}  // namespace velmora::ui
