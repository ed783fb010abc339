#include "accuracy.h"

#include "constants.h"
#include "numbers.h"
#include "run_failure.h"

namespace velmora {

namespace {
constexpr double kConditionCount = 6;  // two first-group and four second-group conditions
// Squared factors, in (mm per km)^2, for a second of azimuth across the line BP, (1e6/206265)^2,
// and for a unit of the sixth decimal of log10 of its length along it, (ln 10)^2, as rounded in
// the tables of the method.
constexpr double kTransverseFactor = 23.5;
constexpr double kLongitudinalFactor = 5.3;
constexpr double kDenominatorStep = 1000;  // 1/m is given in whole thousands
// An error of one unit of the sixth decimal of log10 s is a relative error of s of 1e-6 ln 10
// whatever s: m = 1e6 / (ln 10 mLogSide), in thousands 1000 / ln 10 over mLogSide.
constexpr double kThousandsPerLogUnit = 434.29448190325182765;
}  // namespace

void AssessAccuracy(AdjustmentWork& w, ShownValues& out) {
  w.mb = SquareRoot((w.firstVv + w.secondVv) / kConditionCount);
  Record(out, Quantity::Mb, w.mb);

  w.mLogSide = w.mb * SquareRoot(w.invPs);
  const double underRoot = kTransverseFactor * w.invPb + kLongitudinalFactor * w.invPs;
  w.md = ((w.Sbp * w.mb) * SquareRoot(underRoot)) / MillimetresPerMetre;
  w.relErrorDenominator =
      kDenominatorStep * TruncateTowardZero(Divide(kThousandsPerLogUnit, w.mLogSide));
  Record(out, Quantity::InvM, w.relErrorDenominator);
  Record(out, Quantity::Md, w.md);
}

}  // namespace velmora
