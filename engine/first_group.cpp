#include "first_group.h"

#include "constants.h"

namespace velmora {

namespace {

struct TriangleClosure {
  double w;                   // degrees
  double squaredCorrections;  // four times (3600 w / 4)^2, seconds squared
};

// Closes the triangle of the angles first..first+3: shows its closure in seconds, then corrects
// each of its angles by a quarter of it, with the opposite sign.
TriangleClosure CloseTriangle(AdjustmentWork& work, int first, Quantity shown, ShownValues& out) {
  Vector<8>& B = work.B;
  const double w = (((B[first] + B[first + 1]) + B[first + 2]) + B[first + 3]) - StraightAngle;
  Record(out, shown, SecondsPerDegree * w);
  const double seconds = SecondsPerDegree * w;
  for (int k = first; k < first + 4; ++k) {
    B[k] = B[k] - w / 4;
    work.firstCorrection[k] = -seconds / 4;
  }
  return {w, (seconds * seconds) / 4};
}

}  // namespace

void AdjustFirstGroup(AdjustmentWork& work, ShownValues& out) {
  const TriangleClosure abp = CloseTriangle(work, 1, Quantity::W1, out);
  work.w1 = abp.w;
  const TriangleClosure bcp = CloseTriangle(work, 5, Quantity::W2, out);
  work.w2 = bcp.w;
  work.firstVv = abp.squaredCorrections + bcp.squaredCorrections;
}

}  // namespace velmora
