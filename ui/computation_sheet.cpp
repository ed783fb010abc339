#include "computation_sheet.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include "angle_conversion.h"
#include "caption_label.h"
#include "fonts.h"
#include "numbers.h"
#include "quantity_table.h"

namespace velmora::ui {

namespace {

const QString kSeconds = QStringLiteral("秒");
const QString kMillimetres = QStringLiteral("毫米");
const QString kMetres = QStringLiteral("米");
const QString kDegrees = QStringLiteral("度");
const QString kNotComputed = QStringLiteral("—");

// x rounded half-even to `decimals`, written as the window writes numbers.
QString Number(double x, int decimals) {
  return QString::fromStdString(NumberToText(RoundHalfEven(x, decimals)));
}

// Packed D.MMSS with the seconds to 0.01": 42.174498 is 42 degrees 17' 44.98".
QString PackedAngle(double degrees) {
  return QString::fromStdString(DegreesToPackedText(degrees, 2));
}

// A shown quantity as a line of the sheet: its field's caption, its value as the window writes it
// and its unit word in a column of its own.
SheetLine Shown(const ResultText& shown) {
  return {CaptionOf(shown.quantity), QString::fromStdString(ValueText(shown.quantity, shown.value)),
          QString::fromUtf8(UnitWord(shown.quantity))};
}

// Vertex and the two rays of each angle, clockwise from the first to the second, as in the figure.
struct AngleGeometry {
  const char* vertex;
  const char* from;
  const char* to;
};
constexpr AngleGeometry kAngleGeometry[8] = {
    {"B", "BP", "BA"}, {"A", "AB", "AC"}, {"A", "AC", "AP"}, {"P", "PA", "PB"},
    {"P", "PB", "PC"}, {"C", "CP", "CA"}, {"C", "CA", "CB"}, {"B", "BC", "BP"}};

// Xa, Ya, ... Yc: the caption of field Text1 to Text6 and the text as confirmed.
QString CoordinateCaption(int k) {
  return FieldCaption(QStringLiteral("Text%1").arg(k + 1).toUtf8().constData());
}
QString CoordinateText(const RunRecord& record, int k) {
  return QString::fromStdString(record.report.known.*kCoordinateTexts[k]);
}

QString AngleCaption(int i) {
  return CaptionText(QStringLiteral("Label9_%1").arg(i).toUtf8().constData());
}

QList<SheetLine> SideLines(const QString& name, const LineReport& line) {
  return {
      {QStringLiteral("边长 %1").arg(name), Number(line.length, 3), kMetres},
      {QStringLiteral("方位角 %1").arg(name), PackedAngle(line.azimuth), QStringLiteral("D.MMSS")}};
}

QList<SheetLine> EllipseLines(const PointEllipse& e) {
  return {{QStringLiteral("纵座标中误差 mx"), Number(e.mx, 2), kMillimetres},
          {QStringLiteral("横座标中误差 my"), Number(e.my, 2), kMillimetres},
          {QStringLiteral("误差椭圆长半轴 a"), Number(e.a, 2), kMillimetres},
          {QStringLiteral("误差椭圆短半轴 b"), Number(e.b, 2), kMillimetres},
          {QStringLiteral("长半轴方位角 φ"), Number(e.bearing, 2), kDegrees}};
}

// --- HTML -------------------------------------------------------------------------------------

QString Cell(const QString& text, const char* align = "left") {
  return QStringLiteral("<td align=\"%1\">%2</td>").arg(QLatin1String(align), text.toHtmlEscaped());
}

QString Header(const QStringList& titles) {
  QString row = QStringLiteral("<tr>");
  for (const QString& title : titles)
    row += QStringLiteral("<th>%1</th>").arg(title.toHtmlEscaped());
  return row + QStringLiteral("</tr>");
}

QString Table(const QString& rows) {
  return QStringLiteral(
             "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
             "style=\"border-collapse: collapse; border-color: #444;\">%1</table>")
      .arg(rows);
}

QString Section(const char* captionControl) {
  return QStringLiteral("<h3>%1</h3>").arg(CaptionText(captionControl).toHtmlEscaped());
}
QString Section(const QString& title) {
  return QStringLiteral("<h3>%1</h3>").arg(title.toHtmlEscaped());
}

// Caption and value with unit, two pairs to a row.
QString PairRows(const QList<SheetLine>& lines) {
  QString rows;
  for (qsizetype k = 0; k < lines.size(); k += 2) {
    rows += QStringLiteral("<tr>");
    for (qsizetype j = k; j < k + 2; ++j) {
      if (j >= lines.size()) {
        rows += QStringLiteral("<td></td><td></td>");
        continue;
      }
      const SheetLine& line = lines[j];
      const QString value = line.unit.isEmpty() ? line.value : line.value + u' ' + line.unit;
      rows += Cell(line.caption) + Cell(value, "right");
    }
    rows += QStringLiteral("</tr>");
  }
  return Table(rows);
}

// The shown quantities of a group of the sheet that the run formed; none when it formed none.
QList<SheetLine> ShownLines(const RunRecord& record, SheetGroup group) {
  QList<SheetLine> lines;
  for (const QuantityRow& row : QuantityRows()) {
    if (row.group != group) continue;
    if (const ResultText* shown = record.report.Shown(row.quantity)) lines << Shown(*shown);
  }
  return lines;
}

QString AngleTable(const RunRecord& record) {
  const QString headerRow =
      Header({QStringLiteral("角"), QStringLiteral("顶点"), QStringLiteral("方向（顺时针）"),
              QStringLiteral("观测值 D.MMSS"), QStringLiteral("第一组改正数 秒"),
              QStringLiteral("第二组改正数 秒"), QStringLiteral("平差值 D.MMSS")});
  QString rows = headerRow;
  const std::vector<AngleReport>& angles = record.report.angles;
  for (std::size_t k = 0; k < angles.size(); ++k) {
    const AngleReport& angle = angles[k];
    const AngleGeometry& g = kAngleGeometry[k];
    const auto seconds = [](const std::optional<double>& v) {
      return v ? Number(*v, 2) : kNotComputed;
    };
    rows += QStringLiteral("<tr>") +
            Cell(AngleCaption(static_cast<int>(k)) + QStringLiteral(" b%1").arg(k + 1)) +
            Cell(QString::fromUtf8(g.vertex), "center") +
            Cell(QStringLiteral("%1 → %2").arg(QString::fromUtf8(g.from), QString::fromUtf8(g.to)),
                 "center") +
            Cell(QString::fromStdString(angle.observed), "right") +
            Cell(seconds(angle.firstCorrection), "right") +
            Cell(seconds(angle.secondCorrection), "right") +
            Cell(angle.adjusted ? PackedAngle(*angle.adjusted) : kNotComputed, "right") +
            QStringLiteral("</tr>");
  }
  return Table(rows);
}

QString SidesTable(const RunRecord& record) {
  QString rows =
      Header({QStringLiteral("边"), QStringLiteral("边长 米"), QStringLiteral("方位角 D.MMSS")});
  const auto row = [&rows](const QString& name, const LineReport& line) {
    rows += QStringLiteral("<tr>") + Cell(name) + Cell(Number(line.length, 3), "right") +
            Cell(PackedAngle(line.azimuth), "right") + QStringLiteral("</tr>");
  };
  if (const auto& s = record.report.knownSides) {
    row(QStringLiteral("AB（已知） ") + CaptionText("Label53"), s->AB);
    row(QStringLiteral("BC（已知） ") + CaptionText("Label54"), s->BC);
    row(QStringLiteral("AC（已知） ") + CaptionText("Label55"), s->AC);
  }
  if (const auto& s = record.report.newSides) {
    row(QStringLiteral("AP"), s->AP);
    row(QStringLiteral("BP"), s->BP);
    row(QStringLiteral("CP"), s->CP);
  }
  return Table(rows);
}

QString PointTable(const RunRecord& record) {
  QString rows = Header({QString(), CaptionText("Label38"), CaptionText("Label39")});
  const std::pair<const char*, SheetGroup> from[] = {{"Label15", SheetGroup::FromA},
                                                     {"Label18", SheetGroup::FromB},
                                                     {"Label57", SheetGroup::FromC}};
  bool any = false;
  for (const auto& [label, group] : from) {
    // Xp and Yp, each as the window shows it.
    const QList<SheetLine> xy = ShownLines(record, group);
    if (xy.isEmpty()) continue;
    any = true;
    rows += QStringLiteral("<tr>") + Cell(CaptionText(label));
    for (const QuantityRow& q : QuantityRows()) {
      if (q.group != group) continue;
      const ResultText* shown = record.report.Shown(q.quantity);
      rows +=
          Cell(shown ? QString::fromStdString(ValueText(q.quantity, shown->value)) : kNotComputed,
               "right");
    }
    rows += QStringLiteral("</tr>");
  }
  return any ? Table(rows) : QString();
}

}  // namespace

QString ProgramTitle() {
  return QStringLiteral("Velmora " VELMORA_VERSION);
}

QList<SheetLine> SheetLines(const RunRecord& record) {
  QList<SheetLine> lines;
  lines << SheetLine{QStringLiteral("程序"), ProgramTitle(), {}}
        << SheetLine{FieldCaption("Text22"), record.pointName, {}}
        << SheetLine{QStringLiteral("计算时间"),
                     record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                     {}};
  for (int k = 0; k < kCoordinateCount; ++k) {
    lines << SheetLine{CoordinateCaption(k), CoordinateText(record, k), kMetres};
  }
  for (std::size_t k = 0; k < record.report.angles.size(); ++k) {
    const AngleReport& angle = record.report.angles[k];
    const QString name = AngleCaption(static_cast<int>(k));
    lines << SheetLine{name + QStringLiteral(" 观测值"), QString::fromStdString(angle.observed),
                       QStringLiteral("D.MMSS")};
    if (angle.firstCorrection) {
      lines << SheetLine{name + QStringLiteral(" 第一组改正数"), Number(*angle.firstCorrection, 2),
                         kSeconds};
    }
    if (angle.secondCorrection) {
      lines << SheetLine{name + QStringLiteral(" 第二组改正数"), Number(*angle.secondCorrection, 2),
                         kSeconds};
    }
    if (angle.adjusted) {
      lines << SheetLine{name + QStringLiteral(" 平差值"), PackedAngle(*angle.adjusted),
                         QStringLiteral("D.MMSS")};
    }
  }
  lines << ShownLines(record, SheetGroup::FirstGroup)
        << ShownLines(record, SheetGroup::SecondGroup);
  if (const auto& s = record.report.knownSides) {
    lines << SideLines(QStringLiteral("AB"), s->AB) << SideLines(QStringLiteral("BC"), s->BC)
          << SideLines(QStringLiteral("AC"), s->AC);
  }
  if (const auto& s = record.report.newSides) {
    lines << SideLines(QStringLiteral("AP"), s->AP) << SideLines(QStringLiteral("BP"), s->BP)
          << SideLines(QStringLiteral("CP"), s->CP);
  }
  lines << ShownLines(record, SheetGroup::Precision) << ShownLines(record, SheetGroup::FromA)
        << ShownLines(record, SheetGroup::FromB) << ShownLines(record, SheetGroup::FromC);
  if (record.report.ellipse) lines << EllipseLines(*record.report.ellipse);
  if (record.failed()) {
    lines << SheetLine{QStringLiteral("计算中断"), record.failureMessage.simplified(), {}};
  }
  return lines;
}

QString WithoutControlCharacters(QString text) {
  for (QChar& c : text) {
    if (c.category() == QChar::Other_Control) c = u' ';
  }
  return text;
}

QString SheetTabSeparated(const RunRecord& record) {
  QString text;
  for (const SheetLine& line : SheetLines(record)) {
    text += WithoutControlCharacters(line.caption) + u'\t' + WithoutControlCharacters(line.value) +
            u'\t' + WithoutControlCharacters(line.unit) + u'\n';
  }
  return text;
}

QString SheetHtmlTable(const RunRecord& record) {
  QString rows;
  for (const SheetLine& line : SheetLines(record)) {
    rows += QStringLiteral("<tr>") + Cell(WithoutControlCharacters(line.caption)) +
            Cell(WithoutControlCharacters(line.value)) + Cell(WithoutControlCharacters(line.unit)) +
            QStringLiteral("</tr>");
  }
  return QStringLiteral("<html><body><table>%1</table></body></html>").arg(rows);
}

QString SheetHtml(const RunRecord& record) {
  QString html = QStringLiteral(
      "<html><head><style>"
      "h2 { font-size: 14pt; margin: 0; } h3 { font-size: 10pt; margin-top: 8px; margin-bottom: "
      "3px; }"
      "th { background-color: #e8e8e8; font-weight: bold; } p { margin: 2px; }"
      "</style></head><body>");
  html +=
      QStringLiteral("<h2 align=\"center\">%1　计算表</h2>").arg(ProgramTitle().toHtmlEscaped());
  html += QStringLiteral("<p align=\"center\">%1 %2　　计算时间 %3</p>")
              .arg(CaptionText("Label59").toHtmlEscaped(),
                   WithoutControlCharacters(record.pointName).toHtmlEscaped(),
                   record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));

  QList<SheetLine> known;
  for (int k = 0; k < kCoordinateCount; ++k) {
    known << SheetLine{CoordinateCaption(k), CoordinateText(record, k), {}};
  }
  html += Section("Label2") + PairRows(known);
  if (!record.report.angles.empty()) html += Section("Label10") + AngleTable(record);
  if (const auto lines = ShownLines(record, SheetGroup::FirstGroup); !lines.isEmpty()) {
    html += Section("Label12") + PairRows(lines);
  }
  if (const auto lines = ShownLines(record, SheetGroup::SecondGroup); !lines.isEmpty()) {
    html += Section("Label19") + PairRows(lines);
  }
  if (record.report.knownSides)
    html += Section(QStringLiteral("（边长与方位角）")) + SidesTable(record);
  if (const auto lines = ShownLines(record, SheetGroup::Precision); !lines.isEmpty()) {
    html += Section("Label28") + PairRows(lines);
  }
  if (const QString points = PointTable(record); !points.isEmpty()) {
    html += Section("Label37") + points;
  }
  if (record.report.ellipse) {
    html += Section(QStringLiteral("（点位误差椭圆）")) +
            PairRows(EllipseLines(*record.report.ellipse));
  }
  if (record.failed()) {
    html += QStringLiteral("<h3>计算中断</h3><p>%1</p>")
                .arg(record.failureMessage.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>")));
  } else {
    html += QStringLiteral(
        "<p>&nbsp;</p><p>计算：＿＿＿＿＿＿　　检查：＿＿＿＿＿＿　　日期：＿＿＿＿＿＿</p>");
  }
  return html + QStringLiteral("</body></html>");
}

void PaintSheet(const RunRecord& record, QPagedPaintDevice& device) {
  QTextDocument document;
  // Latin letters and digits from a Latin face, Chinese from the CJK face: the CJK face shapes
  // digits after a letter ("P17", "w1") with glyphs that a PDF's text layer cannot map back.
  QFont font;
  font.setFamilies(SheetFamilies());
  font.setPointSizeF(9);
  document.setDefaultFont(font);
  document.documentLayout()->setPaintDevice(&device);
  document.setHtml(SheetHtml(record));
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
