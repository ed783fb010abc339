// The engine's entry points. A run is: a zeroed AdjustmentWork with the confirmed texts filled in
// and a RunReport of its known points, EnterAngle for each angle right after its confirmation,
// then ComputeResults. RunWhole does all of that in one call for tests, benchmarks and fuzzers.
#pragma once

#include <optional>

#include "adjustment_work.h"
#include "quantity.h"
#include "run_failure.h"
#include "run_report.h"

namespace velmora {

// Angle i (1..8) as soon as it is confirmed: B(i) = DmsToDegrees(observed[i]), then
// poleCoef(i) = PoleCoefficient(B(i)) of the observed value.
std::optional<RunFailure> EnterAngle(AdjustmentWork& work, int i);

// EnterAngle that also records angle i in the report: its text, and the failure it stops at.
std::optional<RunFailure> EnterAngle(AdjustmentWork& work, int i, RunReport& report);

// Everything after the last angle: first group, known sides, second-group closures, solution,
// weight reciprocals, new point and accuracy. Appends each result to `report.values` the moment it
// is formed, in the order of Quantity, fills in each part of the report as its stage completes,
// and stops at the first failure, which it also records in the report. Expects the report of the
// eight angles entered.
std::optional<RunFailure> ComputeResults(AdjustmentWork& work, RunReport& report);

// Whether a whole run forms P's error ellipse, which only the window and the sheet show.
enum class EllipseWanted { Yes, No };

// A whole run on a new record (every number 0) whose `known` and `observed` are filled in; the
// record keeps every intermediate quantity for inspection. The same report and record as
// EnterAngle for each angle and then ComputeResults; without the ellipse when not wanted.
RunReport RunWhole(AdjustmentWork& work, EllipseWanted ellipse = EllipseWanted::Yes);
RunReport RunWhole(const KnownPoints& known, const ObservedAngles& observed);

}  // namespace velmora
