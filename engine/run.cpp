#include "run.h"

#include <algorithm>

#include "accuracy.h"
#include "angle_conversion.h"
#include "first_group.h"
#include "known_sides.h"
#include "new_point.h"
#include "second_group_closures.h"
#include "second_group_solution.h"
#include "weight_reciprocals.h"

namespace velmora {

namespace {

// Ends the current step: a fault flag raised within it fails the run there.
void Advance(RunStep& step, RunStep next) {
  CheckFloatingPointFaults();
  step = next;
}

// The shown quantities of the steps that form any, first to last in the order of Quantity.
struct Formed {
  RunStep step;
  Quantity first, last;
};
constexpr Formed kFormed[] = {
    {RunStep::FirstGroup, Quantity::W1, Quantity::W2},
    {RunStep::SecondGroupClosures, Quantity::WFixedA, Quantity::WPole},
    {RunStep::WeightReciprocals, Quantity::InvPb, Quantity::InvPs},
    {RunStep::Accuracy, Quantity::Mb, Quantity::Md},
    {RunStep::NewPoint, Quantity::XpFromA, Quantity::YpFromC},
};

// The quantity a step was forming when it stopped with `written` texts out: the first of its
// quantities not yet shown, or its last once all are (the first group still squares w2 after
// showing it). None while NewPoint computes, before the accuracy comes between it and its texts.
std::optional<Quantity> QuantityBeingFormed(RunStep step, std::size_t written) {
  for (const Formed& formed : kFormed) {
    if (formed.step != step) continue;
    const int next = static_cast<int>(written);
    if (next < static_cast<int>(formed.first)) return std::nullopt;
    return static_cast<Quantity>(std::min(next, static_cast<int>(formed.last)));
  }
  return std::nullopt;
}

}  // namespace

std::optional<RunFailure> EnterAngle(AdjustmentWork& work, int i) {
  RunStep step = RunStep::ObservedAngle;
  try {
    ClearFloatingPointFaults();
    work.B[i] = DmsToDegrees(work.observed[i]);
    Advance(step, RunStep::PoleCoefficient);
    work.poleCoef[i] = PoleCoefficient(work.B[i]);
    CheckFloatingPointFaults();
    CheckFinite(work.poleCoef[i]);
  } catch (const EvaluationFault& fault) {
    return RunFailure{.kind = fault.kind, .step = step, .angle = i};
  }
  return std::nullopt;
}

std::optional<RunFailure> ComputeResults(AdjustmentWork& work, Outbox& out) {
  RunStep step = RunStep::FirstGroup;
  try {
    ClearFloatingPointFaults();
    AdjustFirstGroup(work, out);
    Advance(step, RunStep::KnownSides);
    SolveKnownSides(work);
    Advance(step, RunStep::SecondGroupClosures);
    ComputeSecondGroupClosures(work, out);
    Advance(step, RunStep::ConditionMatrix);
    BuildConditionMatrix(work);
    Advance(step, RunStep::WeightFunctions);
    BuildWeightFunctions(work);
    Advance(step, RunStep::NormalMatrix);
    FormNormalMatrix(work);
    // 1/Pb and 1/Ps are shown before the correlates are solved.
    Advance(step, RunStep::WeightReciprocals);
    ComputeWeightReciprocals(work, out);
    Advance(step, RunStep::Correlates);
    SolveCorrelates(work);
    Advance(step, RunStep::SecondGroupCorrections);
    ApplySecondGroupCorrections(work);
    Advance(step, RunStep::NewPoint);
    ComputeNewPoint(work);
    // The accuracy figures are shown before the coordinates of P.
    Advance(step, RunStep::Accuracy);
    AssessAccuracy(work, out);
    Advance(step, RunStep::NewPoint);
    ShowNewPoint(work, out);
  } catch (const EvaluationFault& fault) {
    return RunFailure{.kind = fault.kind,
                      .step = step,
                      .coordinate = fault.coordinate,
                      .quantity = QuantityBeingFormed(step, out.size())};
  }
  return std::nullopt;
}

RunResult RunWhole(AdjustmentWork& work) {
  RunResult result;
  for (int i = 1; i <= 8; ++i) {
    result.failure = EnterAngle(work, i);
    if (result.failure) return result;
  }
  result.texts.reserve(kQuantityCount);
  result.failure = ComputeResults(work, result.texts);
  return result;
}

RunResult RunWhole(const KnownPoints& known, const ObservedAngles& observed) {
  AdjustmentWork work{};
  work.known = known;
  work.observed = observed;
  return RunWhole(work);
}

}  // namespace velmora
