/*
 * Computes P by polar transfer from A, B and C with the adjusted angles. The intermediate sines,
 * azimuths and offsets from B are stored in AdjustmentWork, where the point ellipse later reads
 * them. ShowNewPoint then records the six coordinates.
 */
#include "new_point.h"

#include <cmath>

#include "constants.h"
#include "run_failure.h"

namespace velmora {

namespace {

double Sine(double degrees) {
  return std::sin(degrees * DegreeToRadian);
}
double Cosine(double degrees) {
  return std::cos(degrees * DegreeToRadian);
}

}  // namespace

void ComputeNewPoint(AdjustmentWork& w) {
  const auto& b = w.B;

  w.sinB4 = Sine(b[4]);
  w.cosB4 = Cosine(b[4]);
  // This is left unreduced because it feeds only sine and cosine.
  w.alphaAP = w.alphaAC + b[3];
  w.Sap = Divide(w.Sab * Sine(b[1]), w.sinB4);
  w.XpFromA = w.Xa + w.Sap * Cosine(w.alphaAP);
  w.YpFromA = w.Ya + w.Sap * Sine(w.alphaAP);

  w.alphaBP = w.alphaBA - b[1];
  // alphaBA is below 360, so with b1 at most 360 one addition lands this in 0 to below 360.
  if (w.alphaBP < 0) w.alphaBP = w.alphaBP + FullTurn;
  w.sinB23 = Sine(b[2] + b[3]);
  w.cosB23 = Cosine(b[2] + b[3]);
  w.Sbp = Divide(w.Sab * w.sinB23, w.sinB4);
  // These are kept apart from XpFromB because the point ellipse uses these differences.
  w.dXfromB = w.Sbp * Cosine(w.alphaBP);
  w.dYfromB = w.Sbp * Sine(w.alphaBP);
  w.XpFromB = w.Xb + w.dXfromB;
  w.YpFromB = w.Yb + w.dYfromB;

  w.alphaCP = (w.alphaAC - b[6]) + StraightAngle;
  if (w.alphaCP >= FullTurn) w.alphaCP = w.alphaCP - FullTurn;
  w.Scp = Divide(w.Sbc * Sine(b[8]), Sine(b[5]));
  w.XpFromC = w.Xc + w.Scp * Cosine(w.alphaCP);
  w.YpFromC = w.Yc + w.Scp * Sine(w.alphaCP);
}

void ShowNewPoint(const AdjustmentWork& w, ShownValues& out) {
  Record(out, Quantity::XpFromA, w.XpFromA);
  Record(out, Quantity::YpFromA, w.YpFromA);
  Record(out, Quantity::XpFromB, w.XpFromB);
  Record(out, Quantity::YpFromB, w.YpFromB);
  Record(out, Quantity::XpFromC, w.XpFromC);
  Record(out, Quantity::YpFromC, w.YpFromC);
}

}  // namespace velmora
