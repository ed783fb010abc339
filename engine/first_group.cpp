#include "first_group.h"

#include "constants.h"

namespace velmora {

namespace {

struct TriangleClosure {
  double w;                   // degrees
  double squaredCorrections;  // four times (3600 w / 4)^2, seconds squared
};

// Closes the triangle of the angles first..first+3: shows its closure in seconds, then corrects
// each of its angles by a quarter of it.
TriangleClosure CloseTriangle(Vector<8>& B, int first, Quantity shown, Outbox& out) {
  const double w = (((B[first] + B[first + 1]) + B[first + 2]) + B[first + 3]) - StraightAngle;
  Emit(out, shown, SecondsPerDegree * w);
  for (int k = first; k < first + 4; ++k) B[k] = B[k] - w / 4;
  const double seconds = SecondsPerDegree * w;
  return {w, (seconds * seconds) / 4};
}

}  // namespace

void AdjustFirstGroup(AdjustmentWork& work, Outbox& out) {
  const TriangleClosure abp = CloseTriangle(work.B, 1, Quantity::W1, out);
  work.w1 = abp.w;
  const TriangleClosure bcp = CloseTriangle(work.B, 5, Quantity::W2, out);
  work.w2 = bcp.w;
  work.firstVv = abp.squaredCorrections + bcp.squaredCorrections;
}

}  // namespace velmora
