#include "direction_words.h"

#include <QCoreApplication>
#include <QStringList>

#include "grade_words.h"
#include "row_fault_text.h"

namespace velmora::ui {

namespace {

QString Translated(const char* source) {
  return QCoreApplication::translate("Directions", source);
}

constexpr const char* kPointNames[kFigurePointCount] = {"A", "B", "C", "P"};

}  // namespace

QString DirectionFaultText(fieldbook::DirectionFault fault, const QString& detail) {
  using fieldbook::DirectionFault;
  switch (fault) {
    // Faults of the row as a file of figures has them, in the same words.
    case DirectionFault::MissingCell:
      return RowFaultText(fieldbook::RowFault::MissingCell);
    case DirectionFault::EmptyCell:
      return RowFaultText(fieldbook::RowFault::EmptyCell);
    case DirectionFault::Unreadable:
      return RowFaultText(fieldbook::RowFault::Unreadable);
    case DirectionFault::UnclosedQuote:
      return RowFaultText(fieldbook::RowFault::UnclosedQuote);
    case DirectionFault::TooLong:
      return RowFaultText(fieldbook::RowFault::TooLong);
    case DirectionFault::ExtraCell:
      return RowFaultText(fieldbook::RowFault::ExtraCell);
    case DirectionFault::UnknownPoint:
      return Translated(QT_TRANSLATE_NOOP("Directions", "点名不是 A、B、C 或 P"));
    case DirectionFault::NotARound:
      return Translated(QT_TRANSLATE_NOOP("Directions", "测回数不是 1 起的整数"));
    case DirectionFault::NotAReading:
      return Translated(QT_TRANSLATE_NOOP("Directions", "读数不是 D.MMSS 的角度"));
    case DirectionFault::FullTurn:
      return Translated(QT_TRANSLATE_NOOP("Directions", "读数不小于 360°"));
    case DirectionFault::TargetIsStation:
      return Translated(QT_TRANSLATE_NOOP("Directions", "照准点就是测站"));
    case DirectionFault::TargetTwice:
      return Translated(QT_TRANSLATE_NOOP("Directions", "同一测回中此方向观测了两次"));
    case DirectionFault::TargetCount:
      return Translated(QT_TRANSLATE_NOOP("Directions", "测站的方向数不是三个"));
    case DirectionFault::MissingTarget:
      return Translated(QT_TRANSLATE_NOOP("Directions", "这一测回缺少方向 %1")).arg(detail);
    case DirectionFault::MissingStation:
      return Translated(QT_TRANSLATE_NOOP("Directions", "没有测站 %1 的观测")).arg(detail);
  }
  return QString();
}

QString StationCheckName(StationCheck check) {
  switch (check) {
    case StationCheck::TwoCSpread:
      return Translated(QT_TRANSLATE_NOOP("Directions", "2C互差"));
    case StationCheck::Closing:
      return Translated(QT_TRANSLATE_NOOP("Directions", "归零差"));
    case StationCheck::RoundSpread:
      return Translated(QT_TRANSLATE_NOOP("Directions", "测回差"));
  }
  return QString();
}

QString InstrumentName(InstrumentClass instrument) {
  switch (instrument) {
    case InstrumentClass::OneSecond:
      return QStringLiteral("1″");
    case InstrumentClass::TwoSeconds:
      return QStringLiteral("2″");
    case InstrumentClass::SixSeconds:
      return QStringLiteral("6″");
  }
  return QString();
}

std::optional<InstrumentClass> InstrumentNamed(const QString& text) {
  QString digits = text.trimmed();
  if (digits.endsWith(u'″') || digits.endsWith(u'"')) digits.chop(1);
  if (digits == u"1") return InstrumentClass::OneSecond;
  if (digits == u"2") return InstrumentClass::TwoSeconds;
  if (digits == u"6") return InstrumentClass::SixSeconds;
  return std::nullopt;
}

QString DirectionVerdictText(const FigureDirections& figure) {
  switch (figure.verdict) {
    case DirectionVerdict::NotJudged:
      return QString();
    case DirectionVerdict::Within:
      return VerdictText(Verdict::Within);
    case DirectionVerdict::InstrumentBeyond:
      return VerdictText(Verdict::Beyond) + u' ' +
             Translated(QT_TRANSLATE_NOOP("Directions", "仪器等级"));
    case DirectionVerdict::Beyond:
      break;
  }
  QStringList words{VerdictText(Verdict::Beyond)};
  for (std::size_t s = 0; s < figure.checks.size(); ++s) {
    QStringList beyond;
    for (const StationCheckJudgement& check : figure.checks[s]) {
      if (check.verdict == Verdict::Beyond) beyond << StationCheckName(check.check);
    }
    if (!beyond.isEmpty()) words << QLatin1String(kPointNames[s]) + u' ' + beyond.join(u' ');
  }
  return words.join(u' ');
}

}  // namespace velmora::ui
