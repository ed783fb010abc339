// A run taken stage by stage up to the normal matrix, with the route of the weight functions
// forced, for tests that compare the two routes on one figure.
#pragma once

#include <gtest/gtest.h>

#include "first_group.h"
#include "known_sides.h"
#include "run.h"
#include "second_group_closures.h"
#include "second_group_solution.h"
#include "weight_reciprocals.h"

namespace velmora {

// `work` holds the confirmed texts; every stage up to FormNormalMatrix runs on it, with rows 5 and
// 6 written for `route` whatever the route measures say.
inline void FormWithRoute(AdjustmentWork& work, Route route) {
  for (int i = 1; i <= 8; ++i) EXPECT_FALSE(EnterAngle(work, i));
  ClearFloatingPointFaults();  // as a run does when it starts
  ShownValues out;
  AdjustFirstGroup(work, out);
  SolveKnownSides(work);
  ComputeSecondGroupClosures(work, out);
  BuildConditionMatrix(work);
  BuildWeightFunctions(work);
  WriteWeightFunctions(work, route);
  FormNormalMatrix(work);
}

}  // namespace velmora
