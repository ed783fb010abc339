// How a run fails and where it stopped, and the checked operations through which the engine meets
// every failure.
//
// The engine validates no input. An evaluation that cannot be carried out (a text that is no
// number, a zero divisor, a root or logarithm outside its domain, a value beyond the double range)
// throws EvaluationFault at the operation that fails; the run's entry points (run.h) catch it, so
// no later text leaves the engine. Overflow anywhere in the arithmetic is caught through the
// floating-point exception flags, which the entry points clear and test between stages and before
// every result text. A checked operation that fails tests them too, so that an overflow earlier in
// the same stage is named rather than the division by zero or invalid argument it led to.
#pragma once

#include <cmath>
#include <optional>

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora {

enum class FailureKind {
  NotANumber,       // a text that does not read as a number
  DivisionByZero,   // a zero divisor
  Overflow,         // a value beyond the range of a double
  InvalidArgument,  // square root of a negative value, logarithm of zero or of a negative value
};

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

struct EvaluationFault {
  FailureKind kind;
  // The known coordinate whose text failed, when the fault is one.
  std::optional<Coordinate> coordinate = std::nullopt;
};

// Throws the fault of a flag raised since the last clear, which happened first, or else
// EvaluationFault{kind}; kept out of line so the checked operations stay small.
[[noreturn]] void Fail(FailureKind kind);

// a / b; a zero divisor fails as a division by zero.
inline double Divide(double numerator, double divisor) {
  if (divisor == 0) [[unlikely]]
    Fail(FailureKind::DivisionByZero);
  return numerator / divisor;
}

// Square root; a negative argument fails as an invalid argument.
inline double SquareRoot(double x) {
  if (x < 0) [[unlikely]]
    Fail(FailureKind::InvalidArgument);
  return std::sqrt(x);
}

// Natural logarithm; zero or a negative argument fails as an invalid argument.
inline double NaturalLog(double x) {
  if (x <= 0) [[unlikely]]
    Fail(FailureKind::InvalidArgument);
  return std::log(x);
}

namespace detail {
// Whether this thread defers its flag tests (DeferFloatingPointTests): asked inline, since a run
// in one pass meets some fifty tests that do nothing.
extern thread_local constinit bool floatingPointTestsDeferred;
void ClearFloatingPointFlags();
void TestFloatingPointFlags();
}  // namespace detail

// Forgets overflow, division-by-zero and invalid-operation flags raised before this call.
inline void ClearFloatingPointFaults() {
  if (!detail::floatingPointTestsDeferred) detail::ClearFloatingPointFlags();
}
// Throws the fault that a flag raised since the last clear stands for; overflow first, since an
// infinity produced by an overflow is what later turns into an invalid operation.
inline void CheckFloatingPointFaults() {
  if (!detail::floatingPointTestsDeferred) detail::TestFloatingPointFlags();
}
// True when a flag has been raised since the last clear; tests whether deferred or not.
bool FloatingPointFaultRaised();

// While deferred on a thread, ClearFloatingPointFaults and CheckFloatingPointFaults do nothing
// there: a run made in one pass (RunWhole) clears the flags before it and tests them after it.
void DeferFloatingPointTests(bool deferred);
// Throws the fault of a value that is not finite: an infinity is an overflow, a NaN an invalid
// argument; kept out of line, as Fail is.
[[noreturn]] void FailNotFinite(double x);

// Throws unless x is finite (an infinity is an overflow, a NaN an invalid argument).
inline void CheckFinite(double x) {
  if (!std::isfinite(x)) [[unlikely]]
    FailNotFinite(x);
}

}  // namespace velmora
