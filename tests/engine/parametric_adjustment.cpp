#include "parametric_adjustment.h"

#include <gtest/gtest.h>

#include <cmath>

#include "packed_angle.h"
#include "run.h"
#include "worked_example.h"

namespace cross_check {

namespace {

constexpr double kFullTurnSeconds = 360.0 * 3600.0;
constexpr double kConvergedMetres = 1e-10;  // the iteration stops when P moves less

// Azimuth from s to t in radians, clockwise from north (X), in (-pi, pi].
double Azimuth(Point s, Point t) {
  return std::atan2(t.y - s.y, t.x - s.x);
}

std::string Metres(std::int64_t mm) {
  return std::to_string(mm / 1000) + "." + velmora::packed_angle::ZeroPadded(mm % 1000, 3);
}

}  // namespace

double AngleSeconds(const Figure& f, AngleAt a) {
  const double r = Azimuth(f[a.at], f[a.to]) - Azimuth(f[a.at], f[a.from]);
  return (r < 0 ? r + 2 * kPi : r) * kRho;
}

std::array<double, 2> AzimuthGradient(const Figure& f, Vertex s, Vertex t) {
  const double dx = f[t].x - f[s].x, dy = f[t].y - f[s].y;
  const double sign = (t == kP ? 1.0 : 0.0) - (s == kP ? 1.0 : 0.0);
  const double k = sign * kRho / (dx * dx + dy * dy);
  return {-dy * k, dx * k};
}

Parametric AdjustByParameters(Figure f, const std::array<double, 8>& observed) {
  // Start from P intersected with the observed b3 at A and b6 at C.
  const double toP = Azimuth(f[kA], f[kC]) + observed[2] / kRho;
  const double fromC = Azimuth(f[kC], f[kA]) - observed[5] / kRho;
  const Point u{std::cos(toP), std::sin(toP)}, w{std::cos(fromC), std::sin(fromC)};
  const double ax = f[kC].x - f[kA].x, ay = f[kC].y - f[kA].y;
  const double s = (ay * w.x - ax * w.y) / (u.y * w.x - u.x * w.y);
  f[kP] = {f[kA].x + s * u.x, f[kA].y + s * u.y};

  Parametric out{};
  std::array<std::array<double, 2>, 8> jacobian{};
  for (int iteration = 0; iteration < 50; ++iteration) {
    double n00 = 0, n01 = 0, n11 = 0, t0 = 0, t1 = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      const AngleAt a = kAngles[i];
      double r = AngleSeconds(f, a) - observed[i];
      if (r > kFullTurnSeconds / 2) r -= kFullTurnSeconds;
      if (r <= -kFullTurnSeconds / 2) r += kFullTurnSeconds;
      out.v[i] = r;
      const auto to = AzimuthGradient(f, a.at, a.to), from = AzimuthGradient(f, a.at, a.from);
      const double gx = to[0] - from[0], gy = to[1] - from[1];
      jacobian[i] = {gx, gy};
      n00 += gx * gx;
      n01 += gx * gy;
      n11 += gy * gy;
      t0 -= gx * r;
      t1 -= gy * r;
    }
    const double det = n00 * n11 - n01 * n01;
    out.Q[0][0] = n11 / det, out.Q[1][1] = n00 / det, out.Q[0][1] = out.Q[1][0] = -n01 / det;
    const double dx = out.Q[0][0] * t0 + out.Q[0][1] * t1, dy = out.Q[1][0] * t0 + out.Q[1][1] * t1;
    f[kP].x += dx, f[kP].y += dy;
    if (std::hypot(dx, dy) < kConvergedMetres) {
      // Converged: residuals, Q and the point stand as they are.
      double vv = 0;
      for (double r : out.v) vv += r * r;
      out.p = f[kP];
      out.sigma0 = std::sqrt(vv / (8 - 2));
      for (std::size_t i = 0; i < 8; ++i) out.redundancy[i] = 1 - out.WeightReciprocal(jacobian[i]);
      return out;
    }
  }
  ADD_FAILURE() << "Gauss-Newton did not converge";
  return out;
}

velmora::AdjustmentWork WorkOf(const KnownMm& known, const AngleCounts& counts) {
  velmora::AdjustmentWork work{};
  work.known = {Metres(known[0]), Metres(known[1]), Metres(known[2]),
                Metres(known[3]), Metres(known[4]), Metres(known[5])};
  for (std::size_t i = 0; i < 8; ++i) {
    work.observed[i + 1] = velmora::packed_angle::FromCount(counts[i], kSecondDecimals);
  }
  return work;
}

BothAdjustments AdjustBoth(const KnownMm& known, const AngleCounts& counts) {
  BothAdjustments both{};
  auto& work = both.engine;
  work = WorkOf(known, counts);
  std::array<double, 8> observed{};
  for (std::size_t i = 0; i < 8; ++i) observed[i] = static_cast<double>(counts[i]) / kPerSecond;
  const velmora::RunReport run = velmora::RunWhole(work);
  EXPECT_FALSE(run.failure.has_value());

  // Known points relative to A (exact differences of the millimetre values), so that the
  // iteration can resolve 1e-10 m even on coordinates of millions of metres.
  Figure f{};
  for (int k = 0; k < 3; ++k) {
    f[static_cast<std::size_t>(k)] = {static_cast<double>(known[2 * k] - known[0]) / 1000,
                                      static_cast<double>(known[2 * k + 1] - known[1]) / 1000};
  }
  both.lsq = AdjustByParameters(f, observed);
  f[kP] = both.lsq.p;
  const double dx = f[kP].x - f[kB].x, dy = f[kP].y - f[kB].y, s2 = dx * dx + dy * dy;
  const double logScale = 1e6 / std::log(10.0) / s2;  // 1e6 log10 |BP| per metre, over |BP|
  both.lsqInvPs = both.lsq.WeightReciprocal({dx * logScale, dy * logScale});
  both.lsqInvPb = both.lsq.WeightReciprocal(AzimuthGradient(f, kB, kP));
  const double bp = std::sqrt(s2);
  both.lsqSideRelativeError =
      both.lsq.sigma0 * std::sqrt(both.lsq.WeightReciprocal({dx / bp, dy / bp})) / bp;
  both.lsqPointErrorMm = 1000 * both.lsq.sigma0 * std::sqrt(both.lsq.Q[0][0] + both.lsq.Q[1][1]);
  return both;
}

const std::array<FigureCase, 3> kFigures = {{
    {"sides of 300 m",
     {1000000, 1000000, 1240512, 1180347, 1020884, 1310221},
     {760.403, 1205.118},
     {2.1, -3.4, 1.7, 0.8, -2.6, 3.3, -1.2, 2.5}},
    {"sides of 3 km",
     {20000000, 10000000, 22410235, 11850660, 20180447, 13120318},
     {17650.902, 11930.077},
     {-1.8, 2.9, -0.6, 3.7, 1.4, -2.2, 3.1, -2.7}},
    {"sides of 15 km",
     {5310000000, 4420000000, 5322050412, 4429310871, 5311205633, 4435480245},
     {5297860.190, 4430020.554},
     {3.6, 1.3, -2.8, -1.9, 2.4, 0.7, -3.5, 1.1}},
}};

AngleCounts ObservedCounts(const FigureCase& c) {
  Figure truth{};
  for (std::size_t k = 0; k < 3; ++k) {
    truth[k] = {static_cast<double>(c.known[2 * k]) / 1000,
                static_cast<double>(c.known[2 * k + 1]) / 1000};
  }
  truth[kP] = c.p;
  AngleCounts counts{};
  for (std::size_t i = 0; i < 8; ++i) {
    const double seconds = AngleSeconds(truth, kAngles[i]) + c.noise[i];
    counts[i] = std::llround(seconds * kPerSecond);
  }
  return counts;
}

KnownMm WorkedExampleKnown() {
  namespace example = velmora::worked_example;
  KnownMm known{};
  for (std::size_t k = 0; k < known.size(); ++k) {
    known[k] = 1000 * std::stoll(std::string(example::kCoordinates[k]));
  }
  return known;
}

AngleCounts WorkedExampleCounts() {
  namespace example = velmora::worked_example;
  AngleCounts counts{};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    counts[i] = std::llround(velmora::packed_angle::Seconds(example::kAngles[i]) * kPerSecond);
  }
  return counts;
}

}  // namespace cross_check
