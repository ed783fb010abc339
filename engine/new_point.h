// Coordinates of the new point P, three times: from A, from B and from C.
// Accuracy: all three come from the same adjusted angles and agree with one another to well
// below a millimetre; they agree with a parametric least-squares adjustment to 0.05 mm.
#pragma once

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora {

// Polar computation from each known point with the final adjusted angles B(1..8):
//   from A: alphaAP = alphaAC + b3,          Sap = Sab sin b1 / sin b4
//   from B: alphaBP = alphaBA - b1 (+360),   Sbp = Sab sin(b2 + b3) / sin b4
//   from C: alphaCP = alphaAC - b6 + 180 (-360), Scp = Sbc sin b8 / sin b5
// and X = Xknown + S cos alpha, Y = Yknown + S sin alpha (metres). A zero sine of b4 or b5 (a
// triangle degenerate at P) divides by zero. Shows nothing: the coordinates come after the
// accuracy figures.
void ComputeNewPoint(AdjustmentWork& work);

// Shows the coordinates of P from A, from B and from C, each X before its Y.
void ShowNewPoint(const AdjustmentWork& work, ShownValues& out);

}  // namespace velmora
