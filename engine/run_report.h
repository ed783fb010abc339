// What a run leaves for its views once its working record is gone: every shown quantity with its
// value, each angle with its corrections, the sides with their azimuths, P's error
// ellipse, and how far a failed run came. A part is filled in by the run the moment its stage has
// completed without a fault, so an empty part is one the run did not reach.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "adjustment_work.h"
#include "angle_diagnostics.h"
#include "point_ellipse.h"
#include "quantity.h"
#include "run_failure.h"

namespace velmora {

struct AngleReport {
  std::string observed;  // packed D.MMSS, as confirmed
  // d(i), change of log10 sin in units of its sixth decimal per second, once the angle is entered
  std::optional<double> poleCoefficient = std::nullopt;
  std::optional<double> firstCorrection = std::nullopt;   // seconds, once the first group is done
  std::optional<double> secondCorrection = std::nullopt;  // seconds, once the second group is done
  std::optional<double> adjusted = std::nullopt;  // degrees after both groups, with the second
};

// A line between two points: its length in metres and its azimuth in degrees, 0 to below 360.
struct LineReport {
  double length = 0;
  double azimuth = 0;
};

struct KnownSidesReport {
  LineReport AB, BC, AC;
};

struct NewSidesReport {
  LineReport AP, BP, CP;
};

struct RunReport {
  KnownPoints known;                     // as confirmed
  std::vector<AngleReport> angles = {};  // b1 onwards, as many as were entered
  ShownValues values = {};               // every shown quantity, in the order it was formed
  std::optional<KnownSidesReport> knownSides = std::nullopt;
  std::optional<NewSidesReport> newSides = std::nullopt;  // once P is computed from A, B and C
  std::optional<PointEllipse> ellipse = std::nullopt;     // after a complete run, when finite
  // After a complete run: each angle's total correction, redundancy number, standardized residual
  // and estimated error, and the tau test; the test is empty when mb is too small to test with.
  std::optional<AngleDiagnostics> diagnostics = std::nullopt;
  std::optional<RunFailure> failure = std::nullopt;  // empty when the run completed

  // The shown quantity, or nothing when the run did not form it.
  const ShownValue* Shown(Quantity quantity) const;
};

}  // namespace velmora
