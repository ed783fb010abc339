#include "angle_diagnostics.h"

#include <array>
#include <cmath>
#include <cstring>

#include "second_group_solution.h"

namespace velmora {

// The values of the tau test, as the header explains them.
const double kTauCritical = 2.1960654;
const double kLeastTestedMb = 0.005;

namespace {

constexpr int kConditions = 6;
// A Cholesky pivot at or below this fraction of its diagonal element is taken as zero: one
// condition is then a combination of the others, and the redundancy numbers are undefined.
constexpr double kDependentPivot = 1e-12;

// B: the triangles ABP and BCP, then the four second-group conditions.
Matrix<kConditions, kAngleCount> AllConditionRows(const AdjustmentWork& work) {
  Matrix<kConditions, kAngleCount> b{};
  for (int i = 1; i <= 4; ++i) {
    b[1][i] = 1;
    b[2][i + 4] = 1;
  }
  for (int row = 1; row <= 4; ++row) b[row + 2] = work.conditionMatrix[row];
  return b;
}

// B B^T = L L^T and the substitutions y = L^-1 b_k of the eight angle columns b_k, made a row
// at a time: row i of each needs only rows 1..i of B. r(k) sums the squares of y(k) so far.
struct Factoring {
  Matrix<kConditions, kAngleCount> b{};
  Matrix<kConditions, kConditions> l{};
  Matrix<kConditions, kAngleCount> y{};
  Vector<kAngleCount> r{};
};

using AngleRow = std::array<double, kAngleCount + 1>;
using FactorRow = std::array<double, kConditions + 1>;

// Row i of the factoring, from row i of B (bi) and rows 1..i-1 of B, L and Y in f: L's row li,
// Y's row yi, and yi squared added to r; false when its pivot is not positive. li and yi may be
// f's own rows i.
bool FactorNextRow(const Factoring& f, int i, const AngleRow& bi, FactorRow& li, AngleRow& yi,
                   Vector<kAngleCount>& r) {
  const auto& b = f.b;
  const auto& l = f.l;
  // Row i of B B^T up to its diagonal; [ij] and [ji] are the same products in the same order.
  Vector<kConditions> m{};
  for (int j = 1; j <= i; ++j) {
    const AngleRow& bj = j < i ? b[j] : bi;
    double s = 0;
    for (int k = 1; k <= kAngleCount; ++k) s = s + bi[k] * bj[k];
    m[j] = s;
  }
  for (int j = 1; j < i; ++j) {
    double s = m[j];
    for (int k = 1; k < j; ++k) s = s - li[k] * l[j][k];
    li[j] = s / l[j][j];
  }
  double pivot = m[i];
  for (int k = 1; k < i; ++k) pivot = pivot - li[k] * li[k];
  if (!(pivot > kDependentPivot * m[i])) return false;
  li[i] = std::sqrt(pivot);
  // The eight substitutions side by side, so that their divisions overlap.
  for (int k = 1; k <= kAngleCount; ++k) {
    double s = bi[k];
    for (int j = 1; j < i; ++j) s = s - li[j] * f.y[j][k];
    yi[k] = s / li[i];
    r[k] = r[k] + yi[k] * yi[k];
  }
  return true;
}

// Adds row i of f.b to f; false when its pivot is not positive.
bool AddRow(Factoring& f, int i) {
  return FactorNextRow(f, i, f.b[i], f.l[i], f.y[i], f.r);
}

// All but the pole condition are the same in every run (BuildConditionMatrix): their rows are
// factored once.
constexpr int kFixedRows = kConditions - 1;
const std::optional<Factoring>& FixedRows() {
  static const std::optional<Factoring> fixed = []() -> std::optional<Factoring> {
    AdjustmentWork standard{};
    BuildConditionMatrix(standard);
    Factoring f;
    f.b = AllConditionRows(standard);
    for (int i = 1; i <= kFixedRows; ++i) {
      if (!AddRow(f, i)) return std::nullopt;
    }
    return f;
  }();
  return fixed;
}

// Whether the condition rows 1..3 of the record are those of FixedRows, bit for bit.
bool FixedRowsApply(const AdjustmentWork& work, const Factoring& fixed) {
  constexpr int kSecondGroupFixed = kFixedRows - 2;  // after the two triangles
  return std::memcmp(&work.conditionMatrix[1], &fixed.b[3],
                     sizeof fixed.b[3] * kSecondGroupFixed) == 0;
}

}  // namespace

Vector<kAngleCount> TotalCorrections(const AdjustmentWork& work) {
  Vector<kAngleCount> v{};
  for (int i = 1; i <= kAngleCount; ++i) v[i] = work.firstCorrection[i] + work.secondCorrection[i];
  return v;
}

std::optional<Vector<kAngleCount>> RedundancyNumbers(const AdjustmentWork& work) {
  // r(k) = b_k^T (B B^T)^-1 b_k = |L^-1 b_k|^2, b_k the column of angle k: one forward
  // substitution per angle, no inverse formed.
  const std::optional<Factoring>& fixed = FixedRows();
  if (fixed && FixedRowsApply(work, *fixed)) {
    // Only the pole row is new: factored onto the fixed rows in place, none of them copied.
    FactorRow l{};
    AngleRow y{};
    Vector<kAngleCount> r = fixed->r;
    if (!FactorNextRow(*fixed, kConditions, work.conditionMatrix[4], l, y, r)) return std::nullopt;
    return r;
  }
  Factoring f{};
  f.b = AllConditionRows(work);
  for (int i = 1; i <= kConditions; ++i) {
    if (!AddRow(f, i)) return std::nullopt;
  }
  return f.r;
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
