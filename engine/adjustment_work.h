// The working record of one run and the confirmed input texts it starts from.
//
// The figure. The known triangle A (left), B (top), C (right) and the new point P below AC form
// the quadrilateral B, C, P, A braced by both diagonals AC and BP. Two angles are observed at each
// point, each clockwise from the first direction to the second:
//
//   angle  at  from  to     triangles it lies in
//   b1     B   BP    BA     ABP; ABC with b8
//   b2     A   AB    AC     ABP with b3; ABC
//   b3     A   AC    AP     ABP with b2; ACP
//   b4     P   PA    PB     ABP; ACP with b5
//   b5     P   PB    PC     BCP; ACP with b4
//   b6     C   CP    CA     BCP with b7; ACP
//   b7     C   CA    CB     BCP with b6; ABC
//   b8     B   BC    BP     BCP; ABC with b1
//
// The symbols and their units:
//   Xa, Ya ... Xc, Yc   known coordinates, X the northing, Y the easting; metres
//   Sab, Sbc, Sac, Sbp  sides; metres
//   alphaBA ...         azimuths, clockwise from north, 0 to below 360; degrees
//   b1 ... b8, B(i)     angles; decimal degrees (typed as packed D.MMSS)
//   w1, w2              first-group closures of ABP and BCP, sum - 180; degrees (shown x 3600)
//   w(1), w(2), w(3)    fixed-angle closures at A and at B, closure of ABC; seconds of arc
//   w(4)                pole closure; units of the sixth decimal of log10 (shown / 10)
//   d(i)                pole coefficient of bi, change of log10 sin bi per second of arc; units
//                       of the sixth decimal per second
//   v(i)                second-group corrections; seconds of arc
//   [vv]                firstVv, secondVv: sums of squared corrections; seconds squared
//   1/Pb                weight reciprocal of the azimuth of BP; dimensionless
//   1/Ps                weight reciprocal of log10 of the side BP; (units of d) squared
//   mb                  error of an angle of unit weight; seconds of arc
//   md                  point error of P; millimetres
//   1/m                 relative error of the side BP; m dimensionless, whole thousands
#pragma once

#include <array>
#include <string>

namespace velmora {

// The six known coordinates as the operator confirmed them. X is the northing, Y the easting,
// in metres. They stay texts until the known sides are solved.
struct KnownPoints {
  std::string Xa, Ya, Xb, Yb, Xc, Yc;
};

// The known coordinates, in the order the operator enters them.
enum class Coordinate { Xa, Ya, Xb, Yb, Xc, Yc };
inline constexpr int kCoordinateCount = 6;
// The text of each coordinate, in the order of Coordinate.
inline constexpr std::string KnownPoints::*kCoordinateTexts[kCoordinateCount] = {
    &KnownPoints::Xa, &KnownPoints::Ya, &KnownPoints::Xb,
    &KnownPoints::Yb, &KnownPoints::Xc, &KnownPoints::Yc};

// The observed angles b1 to b8.
inline constexpr int kAngleCount = 8;

// The eight confirmed angle texts in packed D.MMSS notation, index 1 to 8 (element 0 unused).
using ObservedAngles = std::array<std::string, kAngleCount + 1>;

template <int N>
using Vector = std::array<double, N + 1>;  // elements 1..N; element 0 unused
template <int Rows, int Cols>
using Matrix = std::array<std::array<double, Cols + 1>, Rows + 1>;  // row 0 and column 0 unused

// Everything one run computes. A new record has every number 0; a stage that sums sets its own
// start, so no stage relies on that.
struct AdjustmentWork {
  KnownPoints known;
  ObservedAngles observed;

  // Known points, as numbers (metres).
  double Xa = 0, Ya = 0, Xb = 0, Yb = 0, Xc = 0, Yc = 0;

  // Working angles b1..b8: observed, then first-group, then final adjusted values (degrees).
  Vector<kAngleCount> B{};
  // Pole coefficients d(1..8) of the observed angles.
  Vector<kAngleCount> poleCoef{};

  // First group.
  double w1 = 0, w2 = 0;                  // triangle closures of ABP and BCP, degrees
  double firstVv = 0;                     // sum of squared first-group corrections, seconds squared
  Vector<kAngleCount> firstCorrection{};  // -(3600 w) / 4 of each angle's triangle, seconds

  // Known sides (metres), azimuths (degrees, 0 to below 360) and the two fixed angles (degrees).
  double Sab = 0, Sbc = 0, Sac = 0;
  double alphaBA = 0, alphaAB = 0, alphaAC = 0, alphaBC = 0;
  double fixedAngleA = 0, fixedAngleB = 0;

  // Second group.
  Vector<4> secondClosure{};  // w(1)..w(3) seconds; w(4) units of 1e-6 of log10
  Matrix<6, kAngleCount>
      conditionMatrix{};        // rows 1-4 conditions, 5 azimuth function, 6 side function
  Matrix<6, 6> normalMatrix{};  // working normal matrix, reduced in part by every solve
  Matrix<6, 6> normalCopy{};    // the normal matrix as formed; every solve starts from it
  // Its 4 x 4 block as the first solve after forming it reduced it, once blockReduced: the same in
  // every solve, so later ones reduce only their right-hand column.
  Matrix<4, 4> reducedBlock{};
  bool blockReduced = false;
  Vector<4> correlates{};                  // k(1..4)
  Vector<kAngleCount> secondCorrection{};  // v(1..8), seconds
  double secondVv = 0;                     // sum of v(i) squared, seconds squared

  // Weight reciprocals of the azimuth and of log10 of the side BP.
  double sideCoefA = 0, sideCoefC = 0;          // side-function coefficient on the angles at A or C
  double routeMeasureA = 0, routeMeasureC = 0;  // route measures, (units of d) squared
  double invPb = 0;                             // 1/Pb, dimensionless
  double invPs = 0;                             // 1/Ps, (units of d) squared

  // The new point, from A, from B and from C.
  double alphaAP = 0, Sap = 0, XpFromA = 0, YpFromA = 0;
  double alphaBP = 0, Sbp = 0, XpFromB = 0, YpFromB = 0;
  double alphaCP = 0, Scp = 0, XpFromC = 0, YpFromC = 0;
  // What P's error ellipse takes from the point from B: P less B (Sbp cos alphaBP, Sbp sin
  // alphaBP), the sines of b2 + b3 and of b4 that Sbp was computed with, and their cosines, taken
  // with the sines in one call.
  double dXfromB = 0, dYfromB = 0, sinB23 = 0, sinB4 = 0, cosB23 = 0, cosB4 = 0;

  // Accuracy.
  double mb = 0;                   // unit-weight error of an angle, seconds
  double mLogSide = 0;             // error of log10 BP, units of its sixth decimal
  double md = 0;                   // point error of P, millimetres
  double relErrorDenominator = 0;  // m of the relative side error 1/m
};

}  // namespace velmora
