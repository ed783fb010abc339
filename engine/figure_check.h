// Whether a run's figure can be right at all, whatever the grade: a blunder such as A and B
// swapped, A = B or A, B, C on one line still runs, to closures of days and a negative point
// error. The check names every value that no survey could produce:
//   - a closure w1, w2, w(1), w(2), w(3), or mb, beyond 60 seconds as shown (WithinLimit, grade.h),
//     the loosest limit of mapping
//     control; w(4) beyond what a 60-second triangle closure carries into it, 30 seconds times its
//     propagation factor (grade.h), in its shown unit;
//   - a side of the known triangle or from P (AB, BC, AC, AP, BP, CP) that is not positive;
//   - an error that is negative: 1/Pb, 1/Ps, 1/m or md.
// It looks only at what the run formed, so a failed run is checked as far as it came. When the
// check fails, the tau test has nothing to say: among gross errors it cannot name one angle.
#pragma once

#include <optional>
#include <vector>

#include "quantity.h"
#include "run_report.h"

namespace velmora {

// The loosest angular limit: the closure of a triangle in mapping control, and mb, in seconds.
inline constexpr double kLoosestClosure = 60;

enum class Side { AB, BC, AC, AP, BP, CP };

enum class FindingKind {
  BeyondLoosestLimit,  // |value| > limit: a closure or mb
  SideNotPositive,     // a side's length is 0 or negative
  NegativeError,       // an error or weight reciprocal below 0
};

// One value out. Exactly one of quantity and side is set.
struct FigureFinding {
  FindingKind kind;
  std::optional<Quantity> quantity = std::nullopt;  // the shown quantity
  std::optional<Side> side = std::nullopt;          // the side, for SideNotPositive
  // The quantity's value in its shown unit (Quantity::WPole: tenths of w(4)'s unit), or the
  // side's length in metres.
  double value = 0;
  // BeyondLoosestLimit: the limit, positive, in the unit of value; 0 otherwise.
  double limit = 0;
};

// Every finding of a report, closures and mb first in the order of Quantity, then the sides in
// the order of Side, then the negative errors in the order of Quantity. Empty: the figure passes.
std::vector<FigureFinding> CheckFigure(const RunReport& report);

// What the tau test says for the window: an angle named, none named, or not made (the run did not
// complete, the conditions are dependent, mb is too small to test with, or the figure check
// failed).
enum class TauOutcome { Suspect, NoSuspect, NotDone };
TauOutcome TauTestOutcome(const RunReport& report, const std::vector<FigureFinding>& findings);

}  // namespace velmora
