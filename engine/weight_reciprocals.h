// Weight reciprocals of two functions of the adjusted angles: the azimuth of BP (1/Pb) and the
// common logarithm of the side BP (1/Ps), relative to the unit weight of one observed angle.
// Accuracy: 1/Pb is the same by either route to 1e-6 and 1/Ps to a relative 1e-3; both agree with
// a parametric least-squares adjustment of the same angles to a relative 1e-3.
#pragma once

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora {

enum class Route { ThroughA, ThroughC };

// Writes rows 5 and 6 of conditionMatrix for one route, from sideCoefA or sideCoefC and d4 or d5.
void WriteWeightFunctions(AdjustmentWork& work, Route route);

// Chooses the route by the route measures and writes the two transformed function rows 5 and 6 of
// conditionMatrix. Through A (triangle ABP): azimuth alphaBA - b1, side BP = AB sin(b2 + b3) / sin
// b4. Through C (triangle BCP): azimuth alphaBC + b8, side BP = BC sin(b6 + b7) / sin b5. The side
// coefficient on the angles at the known point is LogSinePerSecond / tan of their first-group sum
// (sideCoefA, sideCoefC); the angle at P contributes -d4 or -d5. Equal measures take route A.
void BuildWeightFunctions(AdjustmentWork& work);

// 1/Pb = [ff] - [af]^T N^-1 [af] and 1/Ps likewise for the side row, each by one solve of the
// normal equations as formed; shows 1/Pb, then 1/Ps.
void ComputeWeightReciprocals(AdjustmentWork& work, ShownValues& out);

}  // namespace velmora
