#include "point_ellipse.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "constants.h"
#include "run_failure.h"
#include "second_group_solution.h"

namespace velmora {

namespace {

using Row = Vector<kAngleCount>;

// Less the mean over each first-group triangle, b1..b4 and b5..b8: the part of a function that
// the triangle conditions leave free, as the condition rows are stored.
Row ReducedByFirstGroup(Row f) {
  for (int first : {1, 5}) {
    const double mean = (((f[first] + f[first + 1]) + f[first + 2]) + f[first + 3]) / 4;
    for (int k = first; k < first + 4; ++k) f[k] = f[k] - mean;
  }
  return f;
}

double Product(const Row& f, const Row& g) {
  double s = 0;
  for (int k = 1; k <= kAngleCount; ++k) s = s + f[k] * g[k];
  return s;
}

// The products [a_r f] with the four condition rows.
Vector<4> ConditionProducts(const AdjustmentWork& work, const Row& f) {
  Vector<4> af{};
  for (int r = 1; r <= 4; ++r) af[r] = Product(work.conditionMatrix[r], f);
  return af;
}

// A weight function g with what its cofactors need: [ag], and q solving N q = -[ag] for the normal
// matrix as formed.
struct Reduced {
  Row g;
  Vector<4> ag;
  Vector<4> q;
};

// Both functions, their solves made side by side.
std::array<Reduced, 2> ReduceBoth(const AdjustmentWork& work, const Row& f, const Row& g) {
  std::array<Reduced, 2> reduced = {
      Reduced{f, ConditionProducts(work, f), {}},
      Reduced{g, ConditionProducts(work, g), {}},
  };
  const std::array<Vector<4>, 2> q = SolveFormedNormalEquations(work, reduced[0].ag, reduced[1].ag);
  reduced[0].q = q[0];
  reduced[1].q = q[1];
  return reduced;
}

// Q(f, g) = [fg] - [af]^T N^-1 [ag].
double Cofactor(const Reduced& f, const Reduced& g) {
  double s = 0;
  for (int r = 1; r <= 4; ++r) s = s + g.q[r] * f.ag[r];
  return s + Product(f.g, g.g);
}

PointEllipse EllipseOf(const AdjustmentWork& work) {
  const double toRadian = DegreeToRadian;
  const double mmPerSecond = MillimetresPerMetre * toRadian / SecondsPerDegree;
  // P relative to B, metres, as the point from B was computed.
  const double dX = work.dXfromB;
  const double dY = work.dYfromB;
  // d ln Sbp / d b per radian: cot(b2 + b3) on b2 and b3, -cot b4 on b4.
  const double atA = Divide(work.cosB23, work.sinB23);
  const double atP = -Divide(work.cosB4, work.sinB4);
  Row fx{}, fy{};
  fx[1] = dY * mmPerSecond;
  fy[1] = -dX * mmPerSecond;
  fx[2] = fx[3] = atA * dX * mmPerSecond;
  fy[2] = fy[3] = atA * dY * mmPerSecond;
  fx[4] = atP * dX * mmPerSecond;
  fy[4] = atP * dY * mmPerSecond;
  // Each function is reduced once: Q(fx, fy) takes the solve of fy, as Q(fy, fy) does.
  const auto [x, y] = ReduceBoth(work, ReducedByFirstGroup(fx), ReducedByFirstGroup(fy));

  PointEllipse e{};
  e.qxx = Cofactor(x, x);
  e.qyy = Cofactor(y, y);
  e.qxy = Cofactor(x, y);
  const double m2 = work.mb * work.mb;
  e.mx = std::sqrt(m2 * e.qxx);
  e.my = std::sqrt(m2 * e.qyy);
  const double difference = e.qxx - e.qyy;
  const double k = std::sqrt(difference * difference + 4 * (e.qxy * e.qxy));
  e.a = std::sqrt(m2 * ((e.qxx + e.qyy) + k) / 2);
  e.b = std::sqrt(m2 * std::max(0.0, ((e.qxx + e.qyy) - k) / 2));
  // tan 2phi = 2 Qxy / (Qxx - Qyy), phi from north (X) towards east (Y).
  double bearing = std::atan2(2 * e.qxy, difference) / 2 / toRadian;
  if (bearing < 0) bearing = bearing + StraightAngle;
  e.bearing = bearing;
  return e;
}

}  // namespace

std::optional<PointEllipse> ComputePointEllipse(const AdjustmentWork& work) {
  try {
    const PointEllipse e = EllipseOf(work);
    for (double value : {e.qxx, e.qyy, e.qxy, e.mx, e.my, e.a, e.b, e.bearing}) {
      if (!std::isfinite(value)) return std::nullopt;
    }
    return e;
  } catch (const EvaluationFault&) {
    return std::nullopt;
  }
}

}  // namespace velmora
