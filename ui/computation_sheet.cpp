#include "computation_sheet.h"

#include <QCoreApplication>

#include "angle_conversion.h"
#include "captions.h"
#include "failure_message.h"
#include "grade_words.h"
#include "numbers.h"
#include "quantity_table.h"
#include "shown_text.h"
#include "velmora_version.h"

namespace velmora::ui {

namespace {

// The sheet's words that recur, looked up when used: the translations are installed after start.
QString Seconds() {
  return QCoreApplication::translate("Sheet", "秒");
}
QString Millimetres() {
  return QCoreApplication::translate("Sheet", "毫米");
}
QString Metres() {
  return QCoreApplication::translate("Sheet", "米");
}
QString Stopped() {
  return QCoreApplication::translate("Sheet", "计算中止");
}
const QString kPacked = QStringLiteral("D.MMSS");

// Packed D.MMSS with the seconds to `decimals`: 42.174498 is 42 degrees 17' 44.98".
QString PackedAngle(double degrees, int decimals = 2) {
  return QString::fromStdString(DegreesToPackedText(degrees, decimals));
}

// A line whose value is a number, set right-aligned.
SheetLine NumberLine(const QString& caption, const QString& value, const QString& unit,
                     const QString& row = {}, const QString& column = {}) {
  return {caption, value, unit, row, column, SheetShows::Everywhere, true};
}

// A judged quantity's limit and verdict: on the page one line beside the quantity, in the copy
// the rows "<caption> 限差" and "<caption> 检验".
void AddJudgement(const QuantityJudgement& judged, QList<SheetLine>& lines) {
  const QString caption = CaptionOf(judged.quantity);
  const QString unit = UnitText(judged.quantity);
  const QString verdict = VerdictText(judged.verdict);
  const QString limit = QCoreApplication::translate("Sheet", "限差");
  lines << SheetLine{limit,
                     u'±' + LimitText(judged.limit),
                     unit + u'　' + verdict,
                     {},
                     {},
                     SheetShows::PageOnly}
        << SheetLine{caption + u' ' + limit,
                     LimitText(judged.limit),
                     unit,
                     {},
                     {},
                     SheetShows::CopyOnly,
                     true}
        << SheetLine{caption + u' ' + QCoreApplication::translate("Sheet", "检验"),
                     verdict,
                     {},
                     {},
                     {},
                     SheetShows::CopyOnly};
}

// The shown quantities of a group that the run formed, each as the window writes it, and when
// the record has a grade each judged one's limit and verdict.
QList<SheetLine> ShownLines(const EndedRun& record, SheetGroup group) {
  QList<SheetLine> lines;
  const std::optional<FigureJudgement>& judgement = record.judgement.limits;
  for (const QuantityRow& row : QuantityRows()) {
    if (row.group != group) continue;
    if (const ShownValue* shown = record.report.Shown(row.quantity)) {
      lines << NumberLine(CaptionOf(shown->quantity), BareValueText(shown->quantity, shown->value),
                          UnitText(shown->quantity));
      for (const QuantityJudgement& judged :
           judgement ? judgement->quantities : std::vector<QuantityJudgement>{}) {
        if (judged.quantity == row.quantity) AddJudgement(judged, lines);
      }
    }
  }
  return lines;
}

// Vertex and the two rays of each angle, clockwise from the first to the second, as in the figure.
struct AngleGeometry {
  const char* vertex;
  const char* from;
  const char* to;
};
constexpr AngleGeometry kAngleGeometry[kAngleCount] = {
    {"B", "BP", "BA"}, {"A", "AB", "AC"}, {"A", "AC", "AP"}, {"P", "PA", "PB"},
    {"P", "PB", "PC"}, {"C", "CP", "CA"}, {"C", "CA", "CB"}, {"B", "BC", "BP"}};

// B（1） to B（8） for k = 0..7.
QString AngleCaption(int k) {
  return CaptionOf(AngleInput(k + 1));
}

SheetSection Heading(const EndedRun& record) {
  return {{},
          SheetLayout::Heading,
          {{QCoreApplication::translate("Sheet", "程序"),
            ProgramTitle(),
            {},
            {},
            {},
            SheetShows::CopyOnly},
           {CaptionOf(Input::PointName),
            record.pointName,
            {},
            CaptionOf(Caption::PointName),
            {},
            SheetShows::Everywhere,
            IsPlainNumber(record.pointName)},
           {QCoreApplication::translate("Sheet", "计算时间"),
            record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            {}}}};
}

// The grade under the heading; none without one.
QList<SheetLine> GradeLine(const EndedRun& record) {
  if (record.judgement.grade == Grade::None) return {};
  const QString caption = QCoreApplication::translate("Sheet", "限差等级");
  return {{caption, GradeName(record.judgement.grade), {}, caption}};
}

// The figure check and the verdict against the grade, under the results: the copy's 图形检核
// row and the page's lines, when there is something to say.
SheetSection Judgement(const EndedRun& record) {
  SheetSection section{{}, SheetLayout::Notes};
  const RunJudgement& judged = record.judgement;
  if (judged.limits) {
    section.notes << QCoreApplication::translate("Sheet", "限差检验（%1）：%2")
                         .arg(GradeName(judged.grade), FigureVerdictText(*judged.limits));
  }
  const QString check = FigureCheckText(judged.findings);
  if (!check.isEmpty()) {
    section.lines << SheetLine{
        QCoreApplication::translate("Sheet", "图形检核"), check, {}, {}, {}, SheetShows::CopyOnly};
    section.notes << check;
  }
  return section;
}

SheetSection KnownPoints(const EndedRun& record) {
  SheetSection section{CaptionOf(Caption::KnownPoints), SheetLayout::Pairs};
  for (int k = 0; k < kCoordinateCount; ++k) {
    const QString typed = QString::fromStdString(record.report.known.*kCoordinateTexts[k]);
    SheetLine line{CaptionOf(InputOf(static_cast<Coordinate>(k))), typed, Metres()};
    line.number = IsPlainNumber(typed);
    section.lines << line;
  }
  return section;
}

// Why the tau test was not made.
QString TauNotMadeText(TauNotMade reason) {
  switch (reason) {
    case TauNotMade::FigureCheckFailed:
      return QCoreApplication::translate("Sheet", "图形检核不通过");
    case TauNotMade::RunStopped:
      return Stopped();
    case TauNotMade::ConditionsDependent:
      return QCoreApplication::translate("Sheet", "条件方程线性相关，多余观测分量无定义");
    case TauNotMade::MbTooSmall:
      break;
  }
  return QCoreApplication::translate("Sheet",
                                     "单位权测角中误差 mb 小于 %1 秒，改正数只是计算的舍入")
      .arg(FixedNumber(kLeastTestedMb, 3));
}

// The tau test in words under the angle table, and its verdict for the copy.
void AddTauTest(const EndedRun& record, SheetSection& section) {
  QString verdict = QCoreApplication::translate("Sheet", "未作");
  QString note;
  if (const std::optional<TauNotMade> notMade = record.judgement.tauNotMade) {
    note = QCoreApplication::translate("Sheet", "τ 检验：未作（%1）").arg(TauNotMadeText(*notMade));
  } else {
    const TauTest* test = &*record.report.diagnostics->test;
    const QString largest = AngleCaption(test->largest - 1);
    verdict = test->suspect ? AngleCaption(*test->suspect - 1)
                            : QCoreApplication::translate("Sheet", "无");
    note = QCoreApplication::translate(
               "Sheet",
               "τ 检验（Pope，八个角一并检验，α0 = 5 %）：临界值 τc = %1，最大 τ = %2（%3）：%4")
               .arg(FixedNumber(kTauCritical, 3), FixedNumber(test->tau[test->largest], 2), largest,
                    test->suspect ? verdict + QCoreApplication::translate("Sheet", " 可疑，宜重测")
                                  : QCoreApplication::translate("Sheet", "无可疑观测"));
  }
  section.lines << SheetLine{
      QCoreApplication::translate("Sheet", "τ 检验"), verdict, {}, {}, {}, SheetShows::CopyOnly};
  section.notes << note;
}

SheetSection Angles(const EndedRun& record) {
  SheetSection section{CaptionOf(Caption::Angles),
                       SheetLayout::Table,
                       {},
                       QCoreApplication::translate("Sheet", "角")};
  const std::optional<AngleDiagnostics>& d = record.report.diagnostics;
  const bool tested = record.judgement.tau == TauOutcome::Suspect;
  for (int k = 0; k < static_cast<int>(record.report.angles.size()); ++k) {
    const AngleReport& angle = record.report.angles[static_cast<std::size_t>(k)];
    const AngleGeometry& g = kAngleGeometry[k];
    const QString name = AngleCaption(k);
    const QString row = name + QStringLiteral(" b%1").arg(k + 1);
    const auto line = [&](const QString& column, const QString& value, const QString& unit,
                          const QString& symbol = {}, bool number = true) {
      const QString caption = name + u' ' + column + (symbol.isEmpty() ? QString() : u' ' + symbol);
      SheetLine cell{caption, value, unit, row, symbol.isEmpty() ? column : symbol};
      cell.number = number;
      section.lines << cell;
    };
    section.lines << SheetLine{{},
                               QString::fromUtf8(g.vertex),
                               {},
                               row,
                               QCoreApplication::translate("Sheet", "顶点"),
                               SheetShows::PageOnly}
                  << SheetLine{{},
                               QStringLiteral("%1 → %2").arg(QString::fromUtf8(g.from),
                                                             QString::fromUtf8(g.to)),
                               {},
                               row,
                               QCoreApplication::translate("Sheet", "方向（顺时针）"),
                               SheetShows::PageOnly};
    const QString observed = QString::fromStdString(angle.observed);
    line(QCoreApplication::translate("Sheet", "观测值"), observed, kPacked, {},
         IsPlainNumber(observed));
    if (angle.firstCorrection) {
      line(QCoreApplication::translate("Sheet", "第一组改正数"),
           FixedNumber(*angle.firstCorrection, 2), Seconds());
    }
    if (angle.secondCorrection) {
      line(QCoreApplication::translate("Sheet", "第二组改正数"),
           FixedNumber(*angle.secondCorrection, 2), Seconds());
    }
    if (angle.adjusted)
      line(QCoreApplication::translate("Sheet", "平差值"), PackedAngle(*angle.adjusted), kPacked);
    if (d && d->redundancy) {
      line(QCoreApplication::translate("Sheet", "多余观测分量"),
           FixedNumber((*d->redundancy)[k + 1], 3), {}, QStringLiteral("r"));
    }
    if (d && d->estimatedError) {
      line(QCoreApplication::translate("Sheet", "估计误差"),
           FixedNumber((*d->estimatedError)[k + 1], 2), Seconds());
    }
    if (d && d->test) {
      line(QCoreApplication::translate("Sheet", "标准化残差"), FixedNumber(d->test->tau[k + 1], 2),
           {}, QStringLiteral("τ"));
      const bool suspect = tested && d->test->suspect == k + 1;
      section.lines << SheetLine{{},
                                 suspect ? QCoreApplication::translate("Sheet", "可疑") : QString(),
                                 {},
                                 row,
                                 QCoreApplication::translate("Sheet", "检验"),
                                 SheetShows::PageOnly};
    }
  }
  AddTauTest(record, section);
  return section;
}

SheetSection Shown(const EndedRun& record, Caption title, SheetGroup group) {
  return {CaptionOf(title), SheetLayout::Pairs, ShownLines(record, group)};
}

SheetSection Sides(const EndedRun& record) {
  SheetSection section{QCoreApplication::translate("Sheet", "（边长与方位角）"),
                       SheetLayout::Table,
                       {},
                       QCoreApplication::translate("Sheet", "边")};
  const auto add = [&section](const QString& name, const QString& row, const LineReport& line) {
    section.lines << NumberLine(QCoreApplication::translate("Sheet", "边长 ") + name,
                                FixedNumber(line.length, 3), Metres(), row,
                                QCoreApplication::translate("Sheet", "边长"))
                  << NumberLine(QCoreApplication::translate("Sheet", "方位角 ") + name,
                                PackedAngle(line.azimuth), kPacked, row,
                                QCoreApplication::translate("Sheet", "方位角"));
  };
  const auto known = [](const char* name, Caption label) {
    return QString::fromUtf8(name) + QCoreApplication::translate("Sheet", "（已知） ") +
           CaptionOf(label);
  };
  if (const auto& s = record.report.knownSides) {
    add(QStringLiteral("AB"), known("AB", Caption::SideAB), s->AB);
    add(QStringLiteral("BC"), known("BC", Caption::SideBC), s->BC);
    add(QStringLiteral("AC"), known("AC", Caption::SideAC), s->AC);
  }
  if (const auto& s = record.report.newSides) {
    add(QStringLiteral("AP"), QStringLiteral("AP"), s->AP);
    add(QStringLiteral("BP"), QStringLiteral("BP"), s->BP);
    add(QStringLiteral("CP"), QStringLiteral("CP"), s->CP);
  }
  return section;
}

// P from A, from B and from C: a row each, Xp and Yp as the window shows them.
SheetSection NewPoint(const EndedRun& record) {
  SheetSection section{CaptionOf(Caption::Results), SheetLayout::Table};
  const std::pair<Caption, SheetGroup> from[] = {{Caption::FromA, SheetGroup::FromA},
                                                 {Caption::FromB, SheetGroup::FromB},
                                                 {Caption::FromC, SheetGroup::FromC}};
  const QString columns[] = {CaptionOf(Caption::Xp), CaptionOf(Caption::Yp)};
  for (const auto& [label, group] : from) {
    QList<SheetLine> xy = ShownLines(record, group);
    for (qsizetype k = 0; k < xy.size(); ++k) {
      xy[k].row = CaptionOf(label);
      xy[k].column = columns[k];
      xy[k].unit = Metres();  // the window shows P's coordinates bare; the sheet names the unit
    }
    section.lines << xy;
  }
  return section;
}

SheetSection Ellipse(const PointEllipse& e) {
  return {QCoreApplication::translate("Sheet", "（点位误差椭圆）"),
          SheetLayout::Pairs,
          {NumberLine(QCoreApplication::translate("Sheet", "纵座标中误差 mx"), FixedNumber(e.mx, 2),
                      Millimetres()),
           NumberLine(QCoreApplication::translate("Sheet", "横座标中误差 my"), FixedNumber(e.my, 2),
                      Millimetres()),
           NumberLine(QCoreApplication::translate("Sheet", "误差椭圆长半轴 a"), FixedNumber(e.a, 2),
                      Millimetres()),
           NumberLine(QCoreApplication::translate("Sheet", "误差椭圆短半轴 b"), FixedNumber(e.b, 2),
                      Millimetres()),
           NumberLine(QCoreApplication::translate("Sheet", "长半轴方位角 φ"),
                      PackedAngle(e.bearing, 0), kPacked)}};
}

SheetSection Ending(const EndedRun& record) {
  if (record.failed()) {
    const QStringList message = FailureMessageLines(*record.report.failure);
    return {Stopped(),
            SheetLayout::Notes,
            {{Stopped(), message.join(u' '), {}, {}, {}, SheetShows::CopyOnly}},
            {},
            message};
  }
  return {{},
          SheetLayout::Notes,
          {},
          {},
          {QCoreApplication::translate(
              "Sheet", "计算：＿＿＿＿＿＿　　检查：＿＿＿＿＿＿　　日期：＿＿＿＿＿＿")}};
}

}  // namespace

Sheet BuildSheet(const EndedRun& record) {
  Sheet sheet{ProgramTitle() + QCoreApplication::translate("Sheet", "　计算表") +
                  (record.failed() ? QCoreApplication::translate("Sheet", "（%1）").arg(Stopped())
                                   : QString()),
              {}};
  const RunReport& report = record.report;
  SheetSection heading = Heading(record);
  heading.lines << GradeLine(record);
  const SheetSection all[] = {
      heading,
      KnownPoints(record),
      report.angles.empty() ? SheetSection{} : Angles(record),
      Shown(record, Caption::FirstGroup, SheetGroup::FirstGroup),
      Shown(record, Caption::SecondGroup, SheetGroup::SecondGroup),
      Sides(record),
      Shown(record, Caption::Accuracy, SheetGroup::Precision),
      NewPoint(record),
      report.ellipse ? Ellipse(*report.ellipse) : SheetSection{},
      Judgement(record),
      Ending(record),
  };
  for (SheetSection section : all) {
    if (section.lines.isEmpty() && section.notes.isEmpty()) continue;
    // What the operator typed (a pasted point name, a coordinate) may hold a tab or a line break.
    for (SheetLine& line : section.lines) {
      for (QString* text : {&line.caption, &line.value, &line.unit, &line.row, &line.column}) {
        *text = WithoutControlCharacters(*text);
      }
    }
    for (QString& note : section.notes) note = WithoutControlCharacters(note);
    sheet.sections << section;
  }
  return sheet;
}

QList<SheetLine> SheetLines(const EndedRun& record) {
  QList<SheetLine> lines;
  for (const SheetSection& section : BuildSheet(record).sections) {
    for (const SheetLine& line : section.lines) {
      if (line.shows != SheetShows::PageOnly) lines << line;
    }
  }
  return lines;
}

}  // namespace velmora::ui
