// First group: the triangle conditions of ABP (b1..b4) and BCP (b5..b8).
// Accuracy: closed form; after it each triangle's angles sum to 180 degrees up to the rounding of
// the double sums, below 1e-13 degrees.
#pragma once

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora {

// Each triangle's closure w = (sum of its four angles) - 180 degrees is shared out equally:
// every angle of the triangle is corrected by -w/4. Reads and corrects B(1..8) in place; writes
// w1, w2 (degrees) and firstVv = (3600 w1)^2/4 + (3600 w2)^2/4 (seconds squared). Shows
// 3600 w1 before w2 is formed, then 3600 w2.
void AdjustFirstGroup(AdjustmentWork& work, ShownValues& out);

}  // namespace velmora
