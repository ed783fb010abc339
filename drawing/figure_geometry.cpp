#include "figure_geometry.h"

#include <algorithm>
#include <cmath>

#include "numbers.h"

namespace velmora::drawing {
namespace {

constexpr double kMmPerMetre = 1000;
// The error ellipse's semi-major axis as drawn, in parts of the figure's size.
constexpr double kEllipseShareOfFigure = 0.075;

std::optional<double> Read(const std::string& text) {
  const NumberReading reading = ReadNumber(text);
  if (!reading.ok || !std::isfinite(reading.value)) return std::nullopt;
  return reading.value;
}

std::optional<GroundPoint> Known(const std::string& x, const std::string& y) {
  const std::optional<double> north = Read(x), east = Read(y);
  if (!north || !east) return std::nullopt;
  return GroundPoint{*north, *east};
}

std::optional<double> ShownNumber(const RunReport& report, Quantity quantity) {
  const ShownValue* shown = report.Shown(quantity);
  if (shown == nullptr) return std::nullopt;
  return shown->value;
}

double Length(PagePoint p) {
  return std::hypot(p.u, p.v);
}

// The next of 1, 2, 5 x 10^n above a round number r: 1 and 5 double, 2 goes to 5.
double NextRound(double r) {
  const double decade = std::pow(10.0, std::floor(std::log10(r)));
  return std::round(r / decade) == 2 ? 5 * decade : 2 * r;
}

}  // namespace

const double kOneSigmaProbability = 1 - std::exp(-0.5);

const std::array<AngleSides, kAngleCount> kAngleSides = {{
    {kB, kP, kA},  // b1
    {kA, kB, kC},  // b2
    {kA, kC, kP},  // b3
    {kP, kA, kB},  // b4
    {kP, kB, kC},  // b5
    {kC, kP, kA},  // b6
    {kC, kA, kB},  // b7
    {kB, kC, kP},  // b8
}};

FigurePoints PointsOfRun(const RunReport& report) {
  FigurePoints points;
  const KnownPoints& k = report.known;
  points.at[kA] = Known(k.Xa, k.Ya);
  points.at[kB] = Known(k.Xb, k.Yb);
  points.at[kC] = Known(k.Xc, k.Yc);
  if (!report.failure) {
    const std::optional<double> x = ShownNumber(report, Quantity::XpFromB);
    const std::optional<double> y = ShownNumber(report, Quantity::YpFromB);
    if (x && y) points.at[kP] = GroundPoint{*x, *y};
  }
  return points;
}

PagePoint ToPage(const PageMap& map, GroundPoint point) {
  return {map.centreOnPage.u + (point.y - map.centre.y) * map.unitsPerMetre,
          map.centreOnPage.v - (point.x - map.centre.x) * map.unitsPerMetre};
}

double RoundNotAbove(double x) {
  const double decade = std::pow(10.0, std::floor(std::log10(x)));
  for (const double step : {5.0, 2.0}) {
    if (step * decade <= x) return step * decade;
  }
  return decade;
}

double RoundNearest(double x) {
  const double below = RoundNotAbove(x);
  const double above = NextRound(below);
  return x / below <= above / x ? below : above;
}

double FigureSize(const std::vector<GroundPoint>& points) {
  if (points.empty()) return 0;
  auto [xMin, xMax] =
      std::minmax_element(points.begin(), points.end(), [](auto& p, auto& q) { return p.x < q.x; });
  auto [yMin, yMax] =
      std::minmax_element(points.begin(), points.end(), [](auto& p, auto& q) { return p.y < q.y; });
  return std::max(xMax->x - xMin->x, yMax->y - yMin->y);
}

PageMap FitFigure(const std::vector<GroundPoint>& points, PageArea area,
                  std::optional<double> unitsPerMm, double minimumSize) {
  PageMap map;
  map.centreOnPage = {area.left + area.width / 2, area.top + area.height / 2};
  if (points.empty()) return map;
  double xMin = points[0].x, xMax = xMin, yMin = points[0].y, yMax = yMin;
  for (const GroundPoint& p : points) {
    xMin = std::min(xMin, p.x);
    xMax = std::max(xMax, p.x);
    yMin = std::min(yMin, p.y);
    yMax = std::max(yMax, p.y);
  }
  map.centre = {(xMin + xMax) / 2, (yMin + yMax) / 2};
  const double north = std::max(xMax - xMin, minimumSize);
  const double east = std::max(yMax - yMin, minimumSize);
  map.unitsPerMetre = std::min(area.width / east, area.height / north);
  if (unitsPerMm) {
    const double denominator = *unitsPerMm * kMmPerMetre / map.unitsPerMetre;
    const double round = RoundNotAbove(denominator);
    map.scaleDenominator = round == denominator ? round : NextRound(round);
    map.unitsPerMetre = *unitsPerMm * kMmPerMetre / *map.scaleDenominator;
  }
  return map;
}

double ScaleBarLength(const PageMap& map, double maxUnits) {
  return RoundNotAbove(maxUnits / map.unitsPerMetre);
}

double EllipseFactor(double semiMajor, double figureSize) {
  if (!(semiMajor > 0) || !(figureSize > 0)) return 1;
  return std::max(1.0, RoundNearest(kEllipseShareOfFigure * figureSize / semiMajor));
}

double ConfidenceScale(double p) {
  return std::sqrt(-2 * std::log(1 - p));
}

PagePoint AngleNamePosition(PagePoint vertex, PagePoint from, PagePoint to, double nameHeight) {
  const PagePoint a{from.u - vertex.u, from.v - vertex.v};
  const PagePoint b{to.u - vertex.u, to.v - vertex.v};
  const double la = Length(a), lb = Length(b);
  if (la == 0 || lb == 0) return vertex;
  PagePoint bisector{a.u / la + b.u / lb, a.v / la + b.v / lb};
  const double lengthOfSum = Length(bisector);
  if (lengthOfSum == 0) return vertex;
  // |a/la + b/lb| = 2 cos(angle / 2); the name clears both sides at height / sin(angle / 2).
  const double halfCos = std::min(lengthOfSum / 2, 1.0);
  const double halfSin = std::sqrt(1 - halfCos * halfCos);
  const double out = std::min(1.6 * nameHeight / std::max(halfSin, 1e-3), std::min(la, lb) / 3);
  return {vertex.u + bisector.u / lengthOfSum * out, vertex.v + bisector.v / lengthOfSum * out};
}

}  // namespace velmora::drawing
