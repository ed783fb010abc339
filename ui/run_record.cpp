#include "run_record.h"

#include "constants.h"

namespace velmora::ui {

namespace {

// True when the run went through `step` and on: a failure in a later step.
bool Completed(const std::optional<RunFailure>& failure, RunStep step) {
  return !failure || static_cast<int>(failure->step) > static_cast<int>(step);
}

}  // namespace

std::optional<QString> RunRecord::TextOf(Quantity quantity) const {
  for (const ResultText& text : texts) {
    if (text.quantity == quantity) return QString::fromStdString(text.text);
  }
  return std::nullopt;
}

RunRecord MakeRunRecord(const AdjustmentWork& work, const QString& pointName, int anglesConfirmed,
                        const Outbox& texts, const std::optional<RunFailure>& failure,
                        const QString& failureMessage) {
  RunRecord record;
  record.time = QDateTime::currentDateTime();
  for (const auto text : kCoordinateTexts) {
    record.coordinates << QString::fromStdString(work.known.*text);
  }
  record.pointName = pointName;
  const bool firstGroup = Completed(failure, RunStep::FirstGroup);
  const bool secondGroup = Completed(failure, RunStep::SecondGroupCorrections);
  for (int i = 1; i <= anglesConfirmed; ++i) {
    AngleRecord angle{QString::fromStdString(work.observed[i]), {}, {}, {}};
    // Each angle of a triangle takes a quarter of its closure, with the opposite sign.
    const double w = i <= 4 ? work.w1 : work.w2;
    if (firstGroup) angle.firstCorrection = -(SecondsPerDegree * w) / 4;
    if (secondGroup) {
      angle.secondCorrection = work.secondCorrection[i];
      angle.adjusted = work.B[i];
    }
    record.angles << angle;
  }
  if (Completed(failure, RunStep::KnownSides)) {
    record.knownSides =
        SidesRecord{{work.Sab, work.alphaAB}, {work.Sbc, work.alphaBC}, {work.Sac, work.alphaAC}};
  }
  // The accuracy comes after the new point is computed, though before it is shown.
  if (!failure || failure->step == RunStep::Accuracy) {
    record.newSides = NewSidesRecord{
        {work.Sap, work.alphaAP}, {work.Sbp, work.alphaBP}, {work.Scp, work.alphaCP}};
  }
  record.texts = texts;
  if (!failure) record.ellipse = ComputePointEllipse(work);
  record.failureMessage = failureMessage;
  return record;
}

}  // namespace velmora::ui
