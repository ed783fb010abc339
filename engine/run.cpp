#include "run.h"

#include <algorithm>

#include "accuracy.h"
#include "angle_conversion.h"
#include "angle_diagnostics.h"
#include "first_group.h"
#include "known_sides.h"
#include "new_point.h"
#include "point_ellipse.h"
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

// The quantity a step was forming when it stopped with `written` values out: the first of its
// quantities not yet shown, or its last once all are (the first group still squares w2 after
// showing it). None while NewPoint computes, before the accuracy comes between it and its values.
std::optional<Quantity> QuantityBeingFormed(RunStep step, std::size_t written) {
  for (const Formed& formed : kFormed) {
    if (formed.step != step) continue;
    const int next = static_cast<int>(written);
    if (next < static_cast<int>(formed.first)) return std::nullopt;
    return static_cast<Quantity>(std::min(next, static_cast<int>(formed.last)));
  }
  return std::nullopt;
}

// The parts of the report, each filled in once its stage has completed.
void ReportFirstGroup(const AdjustmentWork& work, RunReport& report) {
  for (std::size_t k = 0; k < report.angles.size(); ++k) {
    report.angles[k].firstCorrection = work.firstCorrection[k + 1];
  }
}

void ReportKnownSides(const AdjustmentWork& work, RunReport& report) {
  report.knownSides = KnownSidesReport{
      {work.Sab, work.alphaAB}, {work.Sbc, work.alphaBC}, {work.Sac, work.alphaAC}};
}

void ReportSecondGroup(const AdjustmentWork& work, RunReport& report) {
  for (std::size_t k = 0; k < report.angles.size(); ++k) {
    report.angles[k].secondCorrection = work.secondCorrection[k + 1];
    report.angles[k].adjusted = work.B[k + 1];
  }
}

void ReportNewSides(const AdjustmentWork& work, RunReport& report) {
  report.newSides =
      NewSidesReport{{work.Sap, work.alphaAP}, {work.Sbp, work.alphaBP}, {work.Scp, work.alphaCP}};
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

std::optional<RunFailure> EnterAngle(AdjustmentWork& work, int i, RunReport& report) {
  report.angles.emplace_back().observed = work.observed[i];
  report.failure = EnterAngle(work, i);
  if (!report.failure) report.angles.back().poleCoefficient = work.poleCoef[i];
  return report.failure;
}

namespace {

// ComputeResults up to the last shown value.
std::optional<RunFailure> FormResults(AdjustmentWork& work, RunReport& report) {
  ShownValues& out = report.values;
  RunStep step = RunStep::FirstGroup;
  try {
    ClearFloatingPointFaults();
    AdjustFirstGroup(work, out);
    Advance(step, RunStep::KnownSides);
    ReportFirstGroup(work, report);
    SolveKnownSides(work);
    Advance(step, RunStep::SecondGroupClosures);
    ReportKnownSides(work, report);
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
    ReportSecondGroup(work, report);
    ComputeNewPoint(work);
    // The accuracy figures are shown before the coordinates of P.
    Advance(step, RunStep::Accuracy);
    ReportNewSides(work, report);
    AssessAccuracy(work, out);
    Advance(step, RunStep::NewPoint);
    ShowNewPoint(work, out);
  } catch (const EvaluationFault& fault) {
    report.failure = RunFailure{.kind = fault.kind,
                                .step = step,
                                .coordinate = fault.coordinate,
                                .quantity = QuantityBeingFormed(step, out.size())};
    return report.failure;
  }
  return std::nullopt;
}

// The ellipse, when wanted, and the diagnostics of a run whose values are all shown.
void CompleteReport(const AdjustmentWork& work, RunReport& report, EllipseWanted ellipse) {
  if (ellipse == EllipseWanted::Yes) report.ellipse = ComputePointEllipse(work);
  report.diagnostics = DiagnoseAngles(work, TotalCorrections(work));
}

// The run as the window makes it, with the flags tested at every step.
RunReport RunTested(AdjustmentWork& work, EllipseWanted ellipse) {
  RunReport report{.known = work.known};
  report.angles.reserve(kAngleCount);
  for (int i = 1; i <= kAngleCount; ++i) {
    if (EnterAngle(work, i, report)) return report;
  }
  report.values.reserve(kQuantityCount);
  if (!FormResults(work, report)) CompleteReport(work, report, ellipse);
  return report;
}

// Defers the flag tests of this thread while it lives.
class DeferredTests {
 public:
  DeferredTests() { DeferFloatingPointTests(true); }
  ~DeferredTests() { DeferFloatingPointTests(false); }
  DeferredTests(const DeferredTests&) = delete;
  DeferredTests& operator=(const DeferredTests&) = delete;
};

// The run in one pass into a new report, its flags tested once at the end; false when it stopped
// or raised one.
bool RunUntested(AdjustmentWork& work, RunReport& report, EllipseWanted ellipse) {
  report.angles.reserve(kAngleCount);
  report.values.reserve(kQuantityCount);
  {
    ClearFloatingPointFaults();
    const DeferredTests deferred;
    for (int i = 1; i <= kAngleCount; ++i) {
      if (EnterAngle(work, i, report)) return false;
    }
    if (FormResults(work, report)) return false;
  }
  if (FloatingPointFaultRaised()) return false;
  CompleteReport(work, report, ellipse);
  return true;
}

}  // namespace

std::optional<RunFailure> ComputeResults(AdjustmentWork& work, RunReport& report) {
  if (FormResults(work, report)) return report.failure;
  CompleteReport(work, report, EllipseWanted::Yes);
  return std::nullopt;
}

RunReport RunWhole(AdjustmentWork& work, EllipseWanted ellipse) {
  // Most runs raise no flag and go in one pass. A flag stays raised until it is cleared, so a pass
  // that ends without one passed every test it left out, and went as the tested run goes. Any
  // other run goes again, from a new record, tested at every step to name where it failed.
  RunReport report{.known = work.known};
  if (!RunUntested(work, report, ellipse)) {
    AdjustmentWork fresh{};
    fresh.known = std::move(work.known);
    fresh.observed = std::move(work.observed);
    work = std::move(fresh);
    report = RunTested(work, ellipse);
  }
  return report;
}

RunReport RunWhole(const KnownPoints& known, const ObservedAngles& observed) {
  AdjustmentWork work{};
  work.known = known;
  work.observed = observed;
  return RunWhole(work);
}

const ShownValue* RunReport::Shown(Quantity quantity) const {
  for (const ShownValue& shown : values) {
    if (shown.quantity == quantity) return &shown;
  }
  return nullptr;
}

}  // namespace velmora
