// The engine's entry points. A run is: a zeroed AdjustmentWork with the confirmed texts filled in,
// EnterAngle for each angle right after its confirmation, then ComputeResults. RunWhole does all
// of that in one call for tests, benchmarks and fuzzers.
#pragma once

#include <optional>

#include "adjustment_work.h"
#include "result_text.h"
#include "run_failure.h"

namespace velmora {

// The steps of a run, in their order; a failed run names the one it stopped in.
enum class RunStep {
  ObservedAngle,        // reading an angle text
  PoleCoefficient,      // the pole coefficient of an observed angle
  FirstGroup,           // triangle closures w1, w2
  KnownSides,           // coordinates as numbers, known sides, azimuths and fixed angles
  SecondGroupClosures,  // closures w(1) to w(4)
  ConditionMatrix,
  WeightFunctions,
  NormalMatrix,
  WeightReciprocals,  // 1/Pb, 1/Ps
  Correlates,
  SecondGroupCorrections,
  NewPoint,  // the coordinates of P: computed before the accuracy, shown after it
  Accuracy,  // mb, 1/m, md
};

// Why and where a run stopped: the kind of failure, the step, and within the step the input or
// the shown quantity it was working on.
struct RunFailure {
  FailureKind kind;
  RunStep step;
  // ObservedAngle and PoleCoefficient: the angle i of B(i), 1..8.
  int angle = 0;
  // KnownSides: the coordinate whose text is no number or beyond the double range.
  std::optional<Coordinate> coordinate = std::nullopt;
  // The shown quantity the step was forming: the first of the step's quantities not yet shown, or
  // its last once all are.
  std::optional<Quantity> quantity = std::nullopt;
};

// Angle i (1..8) as soon as it is confirmed: B(i) = DmsToDegrees(observed[i]), then
// poleCoef(i) = PoleCoefficient(B(i)) of the observed value.
std::optional<RunFailure> EnterAngle(AdjustmentWork& work, int i);

// Everything after the last angle: first group, known sides, second-group closures, solution,
// weight reciprocals, new point and accuracy. Appends each result text to `out` the moment it is
// formed, in the order of Quantity, and stops at the first failure.
std::optional<RunFailure> ComputeResults(AdjustmentWork& work, Outbox& out);

struct RunResult {
  Outbox texts;
  std::optional<RunFailure> failure;
};

// A whole run on a record whose `known` and `observed` are filled in; the record keeps every
// intermediate quantity for inspection.
RunResult RunWhole(AdjustmentWork& work);
RunResult RunWhole(const KnownPoints& known, const ObservedAngles& observed);

}  // namespace velmora
