#include "weight_reciprocals.h"

#include <cmath>

#include "constants.h"
#include "run_failure.h"
#include "second_group_solution.h"

namespace velmora {

namespace {

double SideCoefficient(double angleSumDegrees) {
  return Divide(LogSinePerSecond, std::tan(angleSumDegrees * DegreeToRadian));
}

double RouteMeasure(double sideCoef, double poleCoefAtP) {
  return (2 * (sideCoef * sideCoef) + poleCoefAtP * poleCoefAtP) + (2 * sideCoef) * poleCoefAtP;
}

// 1/P = [ff] + sum of q(r) [a_r f] over r = 1..4, with q solving N q + [af] = 0: that is
// [ff] - [af]^T N^-1 [af], for the function row f whose products with the condition rows are af.
double WeightReciprocal(AdjustmentWork& work, const Vector<4>& af, double ff) {
  const Vector<4> q = SolveFormedNormalEquations(work, af);
  double s = 0;
  for (int r = 1; r <= 4; ++r) s = s + q[r] * af[r];
  return s + ff;
}

}  // namespace

void WriteWeightFunctions(AdjustmentWork& work, Route route) {
  const auto& d = work.poleCoef;
  auto& f = work.conditionMatrix[5];
  auto& g = work.conditionMatrix[6];
  if (route == Route::ThroughA) {
    f = {0, -0.75, 0.25, 0.25, 0.25, 0, 0, 0, 0};
    const double c = work.sideCoefA;
    const double m = (2 * c - d[4]) / 4;
    g = {0, -m, c - m, c - m, -d[4] - m, 0, 0, 0, 0};
  } else {
    f = {0, 0, 0, 0, 0, -0.25, -0.25, -0.25, 0.75};
    const double c = work.sideCoefC;
    const double m = (2 * c - d[5]) / 4;
    g = {0, 0, 0, 0, 0, -d[5] - m, c - m, c - m, -m};
  }
}

void BuildWeightFunctions(AdjustmentWork& work) {
  const auto& B = work.B;
  const auto& d = work.poleCoef;
  work.sideCoefA = SideCoefficient(B[2] + B[3]);
  work.sideCoefC = SideCoefficient(B[6] + B[7]);
  work.routeMeasureA = RouteMeasure(work.sideCoefA, d[4]);
  work.routeMeasureC = RouteMeasure(work.sideCoefC, d[5]);
  // Both routes express the same two functions; equal measures take the route through A.
  WriteWeightFunctions(
      work, work.routeMeasureA >= work.routeMeasureC ? Route::ThroughA : Route::ThroughC);
}

void ComputeWeightReciprocals(AdjustmentWork& work, ShownValues& out) {
  // As formed: [a_r f] in column 5 and [ff] at (5, 5); [a_r g] in column 6 and [gg] at (6, 6).
  const auto& M = work.normalCopy;
  Vector<4> af{}, ag{};
  for (int r = 1; r <= 4; ++r) {
    af[r] = M[r][5];
    ag[r] = M[r][6];
  }
  work.invPb = WeightReciprocal(work, af, M[5][5]);
  Record(out, Quantity::InvPb, work.invPb);
  work.invPs = WeightReciprocal(work, ag, M[6][6]);
  Record(out, Quantity::InvPs, work.invPs);
}

}  // namespace velmora
