#include "failure_message.h"

#include <QCoreApplication>

#include "quantity_table.h"

namespace velmora::ui {

namespace {

// In the order of Coordinate. Not the fields' captions, which read "A点 纵座标Xa", blank elsewhere.
constexpr const char* kCoordinatePlaces[] = {
    QT_TRANSLATE_NOOP("Failure", "A点纵座标 Xa"), QT_TRANSLATE_NOOP("Failure", "A点横座标 Ya"),
    QT_TRANSLATE_NOOP("Failure", "B点纵座标 Xb"), QT_TRANSLATE_NOOP("Failure", "B点横座标 Yb"),
    QT_TRANSLATE_NOOP("Failure", "C点纵座标 Xc"), QT_TRANSLATE_NOOP("Failure", "C点横座标 Yc")};

// Each step, in the order of RunStep; the two angle steps take the angle's number.
constexpr const char* kStepPlaces[] = {
    QT_TRANSLATE_NOOP("Failure", "观测角 B(%1)"),               // ObservedAngle
    QT_TRANSLATE_NOOP("Failure", "观测角 B(%1) 的极条件系数"),  // PoleCoefficient
    QT_TRANSLATE_NOOP("Failure", "第一组条件方程式闭合差"),     // FirstGroup
    QT_TRANSLATE_NOOP("Failure", "已知边长和方位角"),           // KnownSides
    QT_TRANSLATE_NOOP("Failure", "第二组条件方程式闭合差"),     // SecondGroupClosures
    QT_TRANSLATE_NOOP("Failure", "第二组条件方程式系数"),       // ConditionMatrix
    QT_TRANSLATE_NOOP("Failure", "权函数式系数"),               // WeightFunctions
    QT_TRANSLATE_NOOP("Failure", "法方程式"),                   // NormalMatrix
    QT_TRANSLATE_NOOP("Failure", "方位角和边长的权倒数"),       // WeightReciprocals
    QT_TRANSLATE_NOOP("Failure", "法方程式的联系数"),           // Correlates
    QT_TRANSLATE_NOOP("Failure", "第二组改正数"),               // SecondGroupCorrections
    QT_TRANSLATE_NOOP("Failure", "待定点座标"),                 // NewPoint
    QT_TRANSLATE_NOOP("Failure", "精度评定"),                   // Accuracy
};
static_assert(std::size(kStepPlaces) == static_cast<std::size_t>(RunStep::Accuracy) + 1);

}  // namespace

QString FailureKindText(FailureKind kind) {
  switch (kind) {
    case FailureKind::NotANumber:
      return QCoreApplication::translate("Failure", "输入的不是数值");
    case FailureKind::DivisionByZero:
      return QCoreApplication::translate("Failure", "除数为零");
    case FailureKind::Overflow:
      return QCoreApplication::translate("Failure", "数值溢出");
    case FailureKind::InvalidArgument:
      return QCoreApplication::translate("Failure", "函数参数无效");
  }
  return QString();
}

QString FailurePlaceText(const RunFailure& failure) {
  if (failure.coordinate) {
    return QCoreApplication::translate(
        "Failure", kCoordinatePlaces[static_cast<std::size_t>(*failure.coordinate)]);
  }
  if (failure.quantity) {
    return FailurePlaceOf(*failure.quantity);
  }
  const QString place =
      QCoreApplication::translate("Failure", kStepPlaces[static_cast<std::size_t>(failure.step)]);
  const bool atAnAngle =
      failure.step == RunStep::ObservedAngle || failure.step == RunStep::PoleCoefficient;
  return atAnAngle ? place.arg(failure.angle) : place;
}

QStringList FailureMessageLines(const RunFailure& failure) {
  return {
      QCoreApplication::translate("Failure", "计算中止: %1。").arg(FailureKindText(failure.kind)),
      QCoreApplication::translate("Failure", "出错位置: %1。").arg(FailurePlaceText(failure)),
      QCoreApplication::translate("Failure", "窗口中保留已经写出的内容。")};
}

QString FailureMessage(const RunFailure& failure) {
  return FailureMessageLines(failure).join(u'\n');
}

}  // namespace velmora::ui
