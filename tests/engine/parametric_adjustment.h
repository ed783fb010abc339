// A parametric (indirect) least-squares adjustment of the eight angles, written from the textbook
// formulas apart from the engine: the unknowns are the coordinates of P, each angle is a
// difference of two azimuths, and the solution is iterated by Gauss-Newton. The engine's tests
// hold the two-group condition adjustment against it, and the figures they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "adjustment_work.h"
#include "packed_angle.h"

namespace cross_check {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRho = 180.0 * 3600.0 / kPi;  // arc seconds per radian
inline constexpr int kSecondDecimals = 4;             // angles are kept in units of 0.0001"
inline constexpr std::int64_t kPerSecond = velmora::packed_angle::UnitsPerSecond(kSecondDecimals);

struct Point {
  double x, y;  // northing, easting (metres)
};
enum Vertex { kA, kB, kC, kP };
using Figure = std::array<Point, 4>;

// b1..b8: the clockwise angle at `at` from the direction to `from` to the direction to `to`.
struct AngleAt {
  Vertex at, from, to;
};
inline constexpr std::array<AngleAt, 8> kAngles = {{{kB, kP, kA},
                                                    {kA, kB, kC},
                                                    {kA, kC, kP},
                                                    {kP, kA, kB},
                                                    {kP, kB, kC},
                                                    {kC, kP, kA},
                                                    {kC, kA, kB},
                                                    {kB, kC, kP}}};

// The angle in arc seconds, 0 to below a full turn.
double AngleSeconds(const Figure& f, AngleAt a);
// Gradient of the azimuth from s to t, in arc seconds per metre of Xp and of Yp.
std::array<double, 2> AzimuthGradient(const Figure& f, Vertex s, Vertex t);

struct Parametric {
  Point p;                           // adjusted P, relative to A
  double sigma0;                     // unit-weight error, arc seconds
  double Q[2][2];                    // cofactors of Xp, Yp, square metres per square second
  std::array<double, 8> v;           // corrections of b1..b8, arc seconds
  std::array<double, 8> redundancy;  // diagonal of I - J (J^T J)^-1 J^T, J = d angles / d P
  double WeightReciprocal(std::array<double, 2> g) const {
    return g[0] * g[0] * Q[0][0] + 2 * g[0] * g[1] * Q[0][1] + g[1] * g[1] * Q[1][1];
  }
};

// Least squares with P as the unknown; known points relative to A, observations in seconds.
Parametric AdjustByParameters(Figure f, const std::array<double, 8>& observed);

using KnownMm = std::array<std::int64_t, 6>;      // Xa, Ya, Xb, Yb, Xc, Yc in millimetres
using AngleCounts = std::array<std::int64_t, 8>;  // b1..b8 in units of 0.0001"

constexpr std::int64_t Dms(std::int64_t d, std::int64_t m, std::int64_t s) {
  return ((d * 60 + m) * 60 + s) * kPerSecond;
}

struct BothAdjustments {
  velmora::AdjustmentWork engine;
  Parametric lsq;
  double lsqInvPs, lsqInvPb, lsqPointErrorMm;
  double lsqSideRelativeError;  // the standard error of the distance BP over BP
};

// A new engine record of a figure and its angles, as the operator would type them.
velmora::AdjustmentWork WorkOf(const KnownMm& known, const AngleCounts& counts);

// The engine's whole run and the parametric adjustment of the same figure and angles.
BothAdjustments AdjustBoth(const KnownMm& known, const AngleCounts& counts);

// A figure made from a true P and the errors put into its true angles.
struct FigureCase {
  const char* name;
  KnownMm known;
  Point p;                      // true P
  std::array<double, 8> noise;  // arc seconds added to the true b1..b8
};
// Figures with sides of 300 m, 3 km and 15 km and errors of a few seconds.
extern const std::array<FigureCase, 3> kFigures;

// The observed angles of a figure: its true angles plus its errors, to 0.0001".
AngleCounts ObservedCounts(const FigureCase& c);

// The worked example's coordinates and angles.
KnownMm WorkedExampleKnown();
AngleCounts WorkedExampleCounts();

}  // namespace cross_check
