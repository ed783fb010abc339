#include "failure_message.h"

#include "quantity_table.h"

namespace velmora::ui {

namespace {

// In the order of Coordinate. Not the fields' captions, which read "A点 纵座标Xa", blank elsewhere.
constexpr const char* kCoordinatePlaces[] = {"A点纵座标 Xa", "A点横座标 Ya", "B点纵座标 Xb",
                                             "B点横座标 Yb", "C点纵座标 Xc", "C点横座标 Yc"};

// Each step, in the order of RunStep; the two angle steps take the angle's number.
constexpr const char* kStepPlaces[] = {
    "观测角 B(%1)",               // ObservedAngle
    "观测角 B(%1) 的极条件系数",  // PoleCoefficient
    "第一组条件方程式闭合差",     // FirstGroup
    "已知边长和方位角",           // KnownSides
    "第二组条件方程式闭合差",     // SecondGroupClosures
    "第二组条件方程式系数",       // ConditionMatrix
    "权函数式系数",               // WeightFunctions
    "法方程式",                   // NormalMatrix
    "方位角和边长的权倒数",       // WeightReciprocals
    "法方程式的联系数",           // Correlates
    "第二组改正数",               // SecondGroupCorrections
    "待定点座标",                 // NewPoint
    "精度评定",                   // Accuracy
};
static_assert(std::size(kStepPlaces) == static_cast<std::size_t>(RunStep::Accuracy) + 1);

}  // namespace

QString FailureKindText(FailureKind kind) {
  switch (kind) {
    case FailureKind::NotANumber:
      return QStringLiteral("输入的不是数值");
    case FailureKind::DivisionByZero:
      return QStringLiteral("除数为零");
    case FailureKind::Overflow:
      return QStringLiteral("数值溢出");
    case FailureKind::InvalidArgument:
      return QStringLiteral("函数参数无效");
  }
  return QString();
}

QString FailurePlaceText(const RunFailure& failure) {
  if (failure.coordinate) {
    return QString::fromUtf8(kCoordinatePlaces[static_cast<std::size_t>(*failure.coordinate)]);
  }
  if (failure.quantity) {
    return FailurePlaceOf(*failure.quantity);
  }
  const QString place = QString::fromUtf8(kStepPlaces[static_cast<std::size_t>(failure.step)]);
  const bool atAnAngle =
      failure.step == RunStep::ObservedAngle || failure.step == RunStep::PoleCoefficient;
  return atAnAngle ? place.arg(failure.angle) : place;
}

QStringList FailureMessageLines(const RunFailure& failure) {
  return {QStringLiteral("计算中止: %1。").arg(FailureKindText(failure.kind)),
          QStringLiteral("出错位置: %1。").arg(FailurePlaceText(failure)),
          QStringLiteral("窗口中保留已经写出的内容。")};
}

QString FailureMessage(const RunFailure& failure) {
  return FailureMessageLines(failure).join(u'\n');
}

}  // namespace velmora::ui
