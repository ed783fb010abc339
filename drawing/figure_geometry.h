// The figure drawn to scale, as plain numbers: the points of a run on the ground, the map from the
// ground to the page, the scale, the scale bar's round length, the error ellipse's magnification
// and where each angle's name stands. No words and no painting: the painter (figure_painter.h)
// draws what this places.
//
// Ground: X the northing, Y the easting, metres. Page: u to the right, v down, in the units of the
// device drawn on; north is up, so u grows with Y and v falls with X.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "run_report.h"

namespace velmora::drawing {

struct GroundPoint {
  double x = 0;  // northing, metres
  double y = 0;  // easting, metres
};

struct PagePoint {
  double u = 0;
  double v = 0;
};

struct PageArea {
  double left = 0, top = 0, width = 0, height = 0;
};

// A, B, C and P, index 0 to 3.
enum FigurePoint { kA = 0, kB = 1, kC = 2, kP = 3 };
inline constexpr int kFigurePointCount = 4;

// The points a run gives: the known points whose coordinates it read, and P from B once the run
// has computed it and has not stopped.
struct FigurePoints {
  std::array<std::optional<GroundPoint>, kFigurePointCount> at{};
};
FigurePoints PointsOfRun(const RunReport& report);

// Where each observed angle lies: at a vertex, clockwise from one point to another. Index 0 is b1.
struct AngleSides {
  FigurePoint vertex, from, to;
};
extern const std::array<AngleSides, kAngleCount> kAngleSides;

struct PageMap {
  GroundPoint centre;      // the middle of the figure's extent
  PagePoint centreOnPage;  // where it is drawn
  double unitsPerMetre = 1;
  // The scale 1 : M on paper, when the drawing has a known size; M is then round.
  std::optional<double> scaleDenominator;
};

PagePoint ToPage(const PageMap& map, GroundPoint point);

// The largest of 1, 2, 5 x 10^n not above x (x > 0).
double RoundNotAbove(double x);
// The one of 1, 2, 5 x 10^n nearest to x in ratio (x > 0).
double RoundNearest(double x);

// The larger side of the points' extent in metres; 0 for fewer than two distinct points.
double FigureSize(const std::vector<GroundPoint>& points);

// The map that draws the points as large as fits in the area, centred; with unitsPerMm, at the
// smallest round scale 1 : M (M one of 1, 2, 5 x 10^n) that fits, so that a printed page can be
// measured. A figure smaller than minimumSize metres is drawn as one of that size.
PageMap FitFigure(const std::vector<GroundPoint>& points, PageArea area,
                  std::optional<double> unitsPerMm, double minimumSize);

// The scale bar: a round length in metres drawn no longer than maxUnits.
double ScaleBarLength(const PageMap& map, double maxUnits);

// What the error ellipse is magnified by: a round factor (1, 2, 5 x 10^n, at least 1) that makes
// its semi-major axis about 7.5 % of the figure's size. semiMajor and figureSize in metres.
double EllipseFactor(double semiMajor, double figureSize);

// The factor k that turns a standard ellipse into one of probability p (0 < p < 1) in two
// dimensions: sqrt(-2 ln(1 - p)); p = 1 - exp(-1/2) = 39.35 % gives 1.
double ConfidenceScale(double p);
// The probability of the standard ellipse (1 sigma in each axis) in two dimensions.
extern const double kOneSigmaProbability;  // 0.3935

// Where the name of an angle stands: inside the angle at its vertex, on its bisector, far enough
// out for a name of the given height to clear both sides, and never beyond a third of the shorter
// side. The angle runs clockwise on the ground from `from` to `to`.
PagePoint AngleNamePosition(PagePoint vertex, PagePoint from, PagePoint to, double nameHeight);

}  // namespace velmora::drawing
