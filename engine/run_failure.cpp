#include "run_failure.h"

#include <cfenv>

namespace velmora {

namespace {
constexpr int kFaultFlags = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;
// Per thread, as the flags are.
thread_local bool testsDeferred = false;
}  // namespace

void Fail(FailureKind kind) {
  CheckFloatingPointFaults();
  throw EvaluationFault{kind};
}

// Clearing the flags costs several times more than testing them, and they are rarely set.
void ClearFloatingPointFaults() {
  if (testsDeferred) return;
  if (std::fetestexcept(kFaultFlags) != 0) std::feclearexcept(kFaultFlags);
}

void CheckFloatingPointFaults() {
  if (testsDeferred) return;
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
  testsDeferred = deferred;
}

void CheckFinite(double x) {
  if (std::isnan(x)) throw EvaluationFault{FailureKind::InvalidArgument};
  if (std::isinf(x)) throw EvaluationFault{FailureKind::Overflow};
}

}  // namespace velmora
