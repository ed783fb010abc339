// Which angle is wrong: each angle's redundancy number, its standardized residual and the tau
// test of the eight angles together. A figure that closes badly tells the surveyor that something
// is wrong; these tell him where, so that one angle is observed again instead of the station set.
//
// The two groups together are one adjustment of eight angles of equal weight under six
// conditions: the triangles ABP and BCP, the fixed angles at A and at B, the triangle ABC and the
// pole condition. With B the 6 x 8 matrix of their linearised coefficients the corrections have
// the cofactor matrix Qvv = B^T (B B^T)^-1 B, the projection onto the row space of B. Its diagonal
// element r(i), the redundancy number, is the share of an error in angle i that shows in its own
// correction; the eight sum to 6, the number of conditions. The standardized residual
// tau(i) = |v(i)| / (mb sqrt r(i)) puts every correction on the same scale.
//
// Accuracy: r(i) to the rounding of a 6 x 6 Cholesky solve. The pole condition enters linearised
// at the observed angles, as the run uses it, so r(i) and tau(i) part from those of the exact
// least-squares solution by less than 1e-4 of themselves for errors of a few seconds; an error of
// 30 seconds in one angle moves r(i) by up to 3e-4 of itself and tau(i) by up to 0.002.
#pragma once

#include <optional>

#include "adjustment_work.h"

namespace velmora {

// Critical value of the tau test, the eight angles tested together at 5 % (Pope):
//   each angle at alpha = 0.05 / 8 = 0.00625,
//   t = the two-sided quantile of Student's t with 6 - 1 = 5 degrees of freedom at alpha, the t
//       whose upper tail is 0.003125: 4.5257163,
//   tau_c = sqrt(r) t / sqrt(r - 1 + t^2) with r = 6 conditions: 2.1960654.
// No standardized residual of this figure can pass sqrt(6) = 2.449 (to the linearisation): the test
// is only as sharp as six conditions on eight angles allow.
extern const double kTauCritical;  // 2.1960654

// The least mb (seconds) the test is made with. Smaller corrections are the rounding of the
// computation, not errors of observation: a figure whose angles close exactly still leaves some
// 4e-6 seconds (the ten-decimal pi, the rounding of the fixed angles), and the run shows such an
// mb as 0. Their standardized residuals would name an angle at random.
extern const double kLeastTestedMb;  // 0.005

struct TauTest {
  Vector<kAngleCount> tau{};   // standardized residuals |v(i)| / (mb sqrt r(i))
  int largest = 0;             // the angle with the largest tau, 1..8; the first of equals
  std::optional<int> suspect;  // that angle when its tau exceeds kTauCritical
};

struct AngleDiagnostics {
  Vector<kAngleCount> correction{};  // v(i), first plus second group, seconds
  std::optional<Vector<kAngleCount>>
      redundancy;               // r(i); none when the six conditions are dependent
  std::optional<TauTest> test;  // none without redundancy numbers or below kLeastTestedMb
  // The estimated error of each angle, -v(i) / r(i) seconds: the single error in angle i, with its
  // sign (observed less true), that would leave the correction v(i) it has. None without
  // redundancy numbers.
  std::optional<Vector<kAngleCount>> estimatedError;
};

// The total correction of each angle in seconds: the first group's share of its triangle's closure
// (firstCorrection) plus the second group's v(i).
Vector<kAngleCount> TotalCorrections(const AdjustmentWork& work);

// r(1..8), the diagonal of B^T (B B^T)^-1 B: B is the two triangle rows (1 on the four angles of
// ABP, of BCP) over rows 1..4 of conditionMatrix. Those rows are the second-group coefficients
// less their triangle means, which leaves the row space of B unchanged. None when B B^T is not
// positive definite to working precision.
std::optional<Vector<kAngleCount>> RedundancyNumbers(const AdjustmentWork& work);

// The diagnostics of a complete run from its record and the total corrections (seconds) of its
// angles, taking mb from the record; the tau test is made only when mb is at least kLeastTestedMb.
// The run's hook: DiagnoseAngles(work, TotalCorrections(work)) once AssessAccuracy has set mb.
AngleDiagnostics DiagnoseAngles(const AdjustmentWork& work, const Vector<kAngleCount>& corrections);

}  // namespace velmora
