#include "angle_diagnostics.h"

#include <cmath>

namespace velmora {

namespace {

constexpr int kConditions = 6;
// A Cholesky pivot at or below this fraction of its diagonal element is taken as zero: one
// condition is then a combination of the others, and the redundancy numbers are undefined.
constexpr double kDependentPivot = 1e-12;

// B: the triangles ABP and BCP, then the four second-group conditions.
Matrix<kConditions, kAngleCount> ConditionRows(const AdjustmentWork& work) {
  Matrix<kConditions, kAngleCount> b{};
  for (int i = 1; i <= 4; ++i) {
    b[1][i] = 1;
    b[2][i + 4] = 1;
  }
  for (int row = 1; row <= 4; ++row) b[row + 2] = work.conditionMatrix[row];
  return b;
}

// The lower triangle L with L L^T = M of a symmetric matrix; none when a pivot is not positive.
std::optional<Matrix<kConditions, kConditions>> CholeskyFactor(
    const Matrix<kConditions, kConditions>& m) {
  Matrix<kConditions, kConditions> l{};
  for (int j = 1; j <= kConditions; ++j) {
    double pivot = m[j][j];
    for (int k = 1; k < j; ++k) pivot = pivot - l[j][k] * l[j][k];
    if (!(pivot > kDependentPivot * m[j][j])) return std::nullopt;
    l[j][j] = std::sqrt(pivot);
    for (int i = j + 1; i <= kConditions; ++i) {
      double s = m[i][j];
      for (int k = 1; k < j; ++k) s = s - l[i][k] * l[j][k];
      l[i][j] = s / l[j][j];
    }
  }
  return l;
}

}  // namespace

Vector<kAngleCount> TotalCorrections(const AdjustmentWork& work) {
  Vector<kAngleCount> v{};
  for (int i = 1; i <= kAngleCount; ++i) v[i] = work.firstCorrection[i] + work.secondCorrection[i];
  return v;
}

std::optional<Vector<kAngleCount>> RedundancyNumbers(const AdjustmentWork& work) {
  const Matrix<kConditions, kAngleCount> b = ConditionRows(work);
  // Symmetric: [ij] and [ji] are the same products summed in the same order.
  Matrix<kConditions, kConditions> bbt{};
  for (int i = 1; i <= kConditions; ++i) {
    for (int j = i; j <= kConditions; ++j) {
      double s = 0;
      for (int k = 1; k <= kAngleCount; ++k) s = s + b[i][k] * b[j][k];
      bbt[i][j] = s;
      bbt[j][i] = s;
    }
  }
  const auto l = CholeskyFactor(bbt);
  if (!l) return std::nullopt;
  // r(k) = b_k^T (B B^T)^-1 b_k = |L^-1 b_k|^2, b_k the column of angle k: one forward
  // substitution per angle, no inverse formed. The eight go a row at a time, so that their
  // divisions overlap.
  Matrix<kConditions, kAngleCount> y{};
  Vector<kAngleCount> r{};
  for (int i = 1; i <= kConditions; ++i) {
    for (int k = 1; k <= kAngleCount; ++k) {
      double s = b[i][k];
      for (int j = 1; j < i; ++j) s = s - (*l)[i][j] * y[j][k];
      y[i][k] = s / (*l)[i][i];
      r[k] = r[k] + y[i][k] * y[i][k];
    }
  }
  return r;
}

AngleDiagnostics DiagnoseAngles(const AdjustmentWork& work,
                                const Vector<kAngleCount>& corrections) {
  AngleDiagnostics diagnostics;
  diagnostics.correction = corrections;
  diagnostics.redundancy = RedundancyNumbers(work);
  if (diagnostics.redundancy) {
    // Only the share r(i) of an error shows in its own correction, with the opposite sign.
    Vector<8> estimated{};
    for (int i = 1; i <= 8; ++i) estimated[i] = -corrections[i] / (*diagnostics.redundancy)[i];
    diagnostics.estimatedError = estimated;
  }
  // Without scatter there is nothing to standardize by.
  if (!diagnostics.redundancy || !(work.mb >= kLeastTestedMb)) return diagnostics;
  const Vector<kAngleCount>& r = *diagnostics.redundancy;
  TauTest test;
  for (int i = 1; i <= kAngleCount; ++i)
    test.tau[i] = std::abs(corrections[i]) / (work.mb * std::sqrt(r[i]));
  test.largest = 1;
  for (int i = 2; i <= kAngleCount; ++i) {
    if (test.tau[i] > test.tau[test.largest]) test.largest = i;
  }
  if (test.tau[test.largest] > kTauCritical) test.suspect = test.largest;
  diagnostics.test = test;
  return diagnostics;
}

}  // namespace velmora
