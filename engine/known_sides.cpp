/*
 * Reads the three known points from their texts, then forms each side's length and azimuth by the
 * inverse problem, and from those azimuths the fixed angles at A and B. SolveKnownSides drives
 * this, calling ComputeAzimuth once per side and writing every result into the shared
 * AdjustmentWork.
 */
#include "known_sides.h"

#include <cmath>

#include "constants.h"
#include "numbers.h"
#include "run_failure.h"

namespace velmora {

namespace {

double Length(double dX, double dY) {
  return SquareRoot(dX * dX + dY * dY);
}

double WithinFullTurn(double azimuth) {
  return azimuth >= FullTurn ? azimuth - FullTurn : azimuth;
}

}  // namespace

double ComputeAzimuth(double dX, double dY, double S) {
  if (dX == 0) return dY > 0 ? 90 : 270;
  if (dY == 0) return dX < 0 ? 180 : 0;
  const double s = Divide(dY, S);
  // c is never negative, so atan gives -90 to 90 degrees with the sign of dY, and the quadrant is
  // set below. Example: dX = -1, dY = 1 gives 45, turned into 180 - 45 = 135; dX = 1, dY = -1
  // gives -45, lifted to 315.
  const double c = SquareRoot(1 - s * s);
  const double a = std::atan(Divide(s, c));
  double alpha = a / DegreeToRadian;
  if (dX < 0) alpha = StraightAngle - alpha;
  if (dX > 0 && dY < 0) alpha = alpha + FullTurn;
  return alpha;
}

void SolveKnownSides(AdjustmentWork& work) {
  // The number of each coordinate, in the order of Coordinate.
  constexpr double AdjustmentWork::*kValues[kCoordinateCount] = {
      &AdjustmentWork::Xa, &AdjustmentWork::Ya, &AdjustmentWork::Xb,
      &AdjustmentWork::Yb, &AdjustmentWork::Xc, &AdjustmentWork::Yc};
  for (int k = 0; k < kCoordinateCount; ++k) {
    const NumberReading reading = ReadNumber(work.known.*kCoordinateTexts[k]);
    // The coordinates before k are already stored when this throws.
    if (!reading.ok) throw EvaluationFault{reading.failure, static_cast<Coordinate>(k)};
    work.*kValues[k] = reading.value;
  }

  double dX = work.Xa - work.Xb;
  double dY = work.Ya - work.Yb;
  work.Sab = Length(dX, dY);
  work.alphaBA = ComputeAzimuth(dX, dY, work.Sab);
  work.alphaAB = WithinFullTurn(work.alphaBA + StraightAngle);

  dX = work.Xc - work.Xa;
  dY = work.Yc - work.Ya;
  work.Sac = Length(dX, dY);
  work.alphaAC = ComputeAzimuth(dX, dY, work.Sac);

  dX = work.Xc - work.Xb;
  dY = work.Yc - work.Yb;
  work.Sbc = Length(dX, dY);
  work.alphaBC = ComputeAzimuth(dX, dY, work.Sbc);

  // Adding 360 keeps the difference positive before the one reduction: AC 10 and AB 350 give 370 -
  // 350 = 20.
  work.fixedAngleA = WithinFullTurn((work.alphaAC + FullTurn) - work.alphaAB);
  work.fixedAngleB = WithinFullTurn((work.alphaBA + FullTurn) - work.alphaBC);
}

}  // namespace velmora
