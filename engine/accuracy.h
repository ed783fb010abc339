// Precision of the result: unit-weight error of an angle, point error of P, relative error of the
// side BP.
// Accuracy: md takes (1e6 / rho)^2 = 23.504 and (ln 10)^2 = 5.302 as the tabular 23.5 and 5.3,
// which moves it by up to 1.8e-4 of itself; 1/m is truncated to whole thousands.
#pragma once

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora {

// mb = sqrt((firstVv + secondVv) / 6) seconds (six conditions, eight angles of weight 1), shown at
// once; mLogSide = mb sqrt(1/Ps); md = Sbp mb sqrt(23.5/Pb + 5.3/Ps) / 1000 mm;
// m = 1000 trunc(434.29448190325182765 / mLogSide), 1/m the relative error of BP that mLogSide
// stands for, shown before md. A zero mLogSide divides by zero.
void AssessAccuracy(AdjustmentWork& work, ShownValues& out);

}  // namespace velmora
