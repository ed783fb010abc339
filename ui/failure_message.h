// The message a failed run shows: that the computation stopped, of which kind the failure was,
// and at which input or quantity.
#pragma once

#include <QString>
#include <QStringList>

#include "run.h"

namespace velmora::ui {

// The kind in words: 输入的不是数值, 除数为零, 数值溢出, 函数参数无效.
QString FailureKindText(FailureKind kind);

// The input, quantity or step the failure names, such as "观测角 B(3)", "B点横座标 Yb" or
// "极条件闭合差 w(4)".
QString FailurePlaceText(const RunFailure& failure);

// The whole message, kind and place in its text, a line each: what stopped, where, and that the
// window keeps what was written.
QStringList FailureMessageLines(const RunFailure& failure);
// The lines as one text, for a message box.
QString FailureMessage(const RunFailure& failure);

}  // namespace velmora::ui
