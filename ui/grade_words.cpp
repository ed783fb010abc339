#include "grade_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <utility>

#include "shown_text.h"

namespace velmora::ui {

namespace {

struct GradeWording {
  Grade grade;
  const char* key;
  const char* name;
};

// In the order of Grade.
constexpr std::array<GradeWording, kGradeCount> kGradeWordings = {{
    {Grade::None, "none", QT_TRANSLATE_NOOP("Grade", "不检验")},
    {Grade::SecondOrder, "second-order", QT_TRANSLATE_NOOP("Grade", "二等")},
    {Grade::ThirdOrder, "third-order", QT_TRANSLATE_NOOP("Grade", "三等")},
    {Grade::FourthOrder, "fourth-order", QT_TRANSLATE_NOOP("Grade", "四等")},
    {Grade::FirstClass, "first-class", QT_TRANSLATE_NOOP("Grade", "一级")},
    {Grade::SecondClass, "second-class", QT_TRANSLATE_NOOP("Grade", "二级")},
}};

QString Translated(const char* text) {
  return QCoreApplication::translate("Grade", text);
}

const GradeWording& WordingOf(Grade grade) {
  return kGradeWordings.at(static_cast<std::size_t>(grade));
}

// The value with its unit: "9 秒", "-0.92 单位".
QString ValueWithUnit(Quantity quantity, double value) {
  const QString unit = UnitText(quantity);
  return BareValueText(quantity, value) + (unit.isEmpty() ? QString() : u' ' + unit);
}

QString SideName(Side side) {
  static constexpr std::array<const char*, 6> kSides = {"AB", "BC", "AC", "AP", "BP", "CP"};
  return QString::fromLatin1(kSides.at(static_cast<std::size_t>(side)));
}

QString FindingText(const FigureFinding& finding) {
  if (finding.side) {
    return Translated(QT_TRANSLATE_NOOP("Grade", "边长 %1 = %2 米，不为正"))
        .arg(SideName(*finding.side), QString::number(finding.value, 'f', 3));
  }
  const Quantity quantity = *finding.quantity;
  const QString value =
      QuantitySymbol(quantity) + QStringLiteral(" = ") + ValueWithUnit(quantity, finding.value);
  if (finding.kind == FindingKind::NegativeError) {
    return Translated(QT_TRANSLATE_NOOP("Grade", "%1，为负")).arg(value);
  }
  return Translated(QT_TRANSLATE_NOOP("Grade", "%1，远超限差")).arg(value);
}

}  // namespace

QString GradeName(Grade grade) {
  return Translated(WordingOf(grade).name);
}

QString GradeKey(Grade grade) {
  return QString::fromLatin1(WordingOf(grade).key);
}

std::optional<Grade> GradeNamed(const QString& text) {
  for (const GradeWording& wording : kGradeWordings) {
    if (text == QString::fromLatin1(wording.key) || text == QString::fromUtf8(wording.name) ||
        text == Translated(wording.name)) {
      return wording.grade;
    }
  }
  return std::nullopt;
}

QString GradeNames() {
  QStringList names;
  for (const GradeWording& wording : kGradeWordings) names << Translated(wording.name);
  // English names have blanks of their own.
  return names.join(QCoreApplication::translate("Grade", " ", "between the names of the grades"));
}

QString UnknownGradeMessage(const QString& name) {
  return Translated(QT_TRANSLATE_NOOP("Grade", "没有名为“%1”的限差等级；可选：%2"))
      .arg(name, GradeNames());
}

QString VerdictText(Verdict verdict) {
  return verdict == Verdict::Within ? Translated(QT_TRANSLATE_NOOP("Grade", "合格"))
                                    : Translated(QT_TRANSLATE_NOOP("Grade", "超限"));
}

QString QuantitySymbol(Quantity quantity) {
  static constexpr std::array<const char*, kQuantityCount> kSymbols = {
      "w1", "w2", "w(1)", "w(2)", "w(3)", "w(4)", "1/Pb", "1/Ps", "mb",
      "m",  "md", "XpA",  "YpA",  "XpB",  "YpB",  "XpC",  "YpC"};
  return QString::fromLatin1(kSymbols.at(static_cast<std::size_t>(quantity)));
}

QString LimitText(double limit) {
  QString text = QString::number(limit, 'f', 2);
  while (text.endsWith(u'0')) text.chop(1);
  if (text.endsWith(u'.')) text.chop(1);
  return text;
}

QString FigureVerdictText(const FigureJudgement& judgement) {
  if (judgement.figure == FigureVerdict::Incomplete) {
    return Translated(QT_TRANSLATE_NOOP("Grade", "未完成"));
  }
  QStringList words{
      VerdictText(judgement.figure == FigureVerdict::Within ? Verdict::Within : Verdict::Beyond)};
  for (const QuantityJudgement& quantity : judgement.quantities) {
    if (quantity.verdict == Verdict::Beyond) words << QuantitySymbol(quantity.quantity);
  }
  return words.join(u' ');
}

QString BeyondLimitText(const QuantityJudgement& judgement, Grade grade) {
  const QString unit = UnitText(judgement.quantity);
  return Translated(QT_TRANSLATE_NOOP("Grade", "%1 = %2，%3（%4限差 ±%5）"))
      .arg(QuantitySymbol(judgement.quantity), ValueWithUnit(judgement.quantity, judgement.value),
           VerdictText(judgement.verdict), GradeName(grade),
           LimitText(judgement.limit) + (unit.isEmpty() ? QString() : u' ' + unit));
}

QString FigureCheckText(const std::vector<FigureFinding>& findings) {
  if (findings.empty()) return {};
  QStringList items;
  for (const FigureFinding& finding : findings) items << FindingText(finding);
  return Translated(QT_TRANSLATE_NOOP("Grade", "图形检核不通过：%1；请检查 A、B、C 的次序与输入"))
      .arg(items.join(QCoreApplication::translate("Grade", "；", "between the findings")));
}

QString TauWord(TauOutcome outcome) {
  return outcome == TauOutcome::NotDone ? Translated(QT_TRANSLATE_NOOP("Grade", "未作"))
                                        : Translated(QT_TRANSLATE_NOOP("Grade", "无"));
}

}  // namespace velmora::ui
