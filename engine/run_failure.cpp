#include "run_failure.h"

#include <cfenv>

namespace velmora {

namespace {
constexpr int kFaultFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
}  // namespace

// Per thread, as the flags are.
thread_local constinit bool detail::floatingPointTestsDeferred = false;

void Fail(FailureKind kind) {
  CheckFloatingPointFaults();
  throw EvaluationFault{kind};
}

// Clearing the flags costs several times more than testing them, and they are rarely set.
void detail::ClearFloatingPointFlags() {
  if (std::fetestexcept(kFaultFlags) != 0) std::feclearexcept(kFaultFlags);
}

void detail::TestFloatingPointFlags() {
  const int raised = std::fetestexcept(kFaultFlags);
  if (raised == 0) return;
  if (raised & FE_OVERFLOW) throw EvaluationFault{FailureKind::Overflow};
  if (raised & FE_DIVBYZERO) throw EvaluationFault{FailureKind::DivisionByZero};
  throw EvaluationFault{FailureKind::InvalidArgument};
}

bool FloatingPointFaultRaised() {
  return std::fetestexcept(kFaultFlags) != 0;
}

void DeferFloatingPointTests(bool deferred) {
  detail::floatingPointTestsDeferred = deferred;
}

void FailNotFinite(double x) {
  if (std::isnan(x)) throw EvaluationFault{FailureKind::InvalidArgument};
  throw EvaluationFault{FailureKind::Overflow};
}

}  // namespace velmora
