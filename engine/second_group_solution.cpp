#include "second_group_solution.h"

#include <array>
#include <cstddef>

#include "constants.h"
#include "run_failure.h"

namespace velmora {

Matrix<4, kAngleCount> ConditionRows(const Vector<kAngleCount>& d) {
  Matrix<4, kAngleCount> a{};
  // Column 0 is unused. Fixed angle at A (b2), less its mean 1/4 over triangle ABP.
  a[1] = {0, -0.25, 0.75, -0.25, -0.25, 0, 0, 0, 0};
  // Fixed angle at B (b1 + b8), less 1/4 over each triangle.
  a[2] = {0, 0.75, -0.25, -0.25, -0.25, -0.25, -0.25, -0.25, 0.75};
  // Triangle ABC (b1 + b2 + b7 + b8), less 1/2 over each triangle.
  a[3] = {0, 0.5, 0.5, -0.5, -0.5, -0.5, -0.5, 0.5, 0.5};
  // Pole condition: +d on odd and -d on even angles, less the mean over each triangle.
  const double m1 = (((d[1] - d[2]) + d[3]) - d[4]) / 4;
  const double m2 = (((d[5] - d[6]) + d[7]) - d[8]) / 4;
  a[4] = {0,         d[1] - m1,  -d[2] - m1, d[3] - m1, -d[4] - m1,
          d[5] - m2, -d[6] - m2, d[7] - m2,  -d[8] - m2};
  return a;
}

void BuildConditionMatrix(AdjustmentWork& work) {
  const Matrix<4, kAngleCount> rows = ConditionRows(work.poleCoef);
  for (int r = 1; r <= 4; ++r) work.conditionMatrix[r] = rows[r];
}

void FormNormalMatrix(AdjustmentWork& work) {
  const auto& a = work.conditionMatrix;
  // [ij] and [ji] are the same products summed in the same order, so each pair is formed once.
  for (int i = 1; i <= 6; ++i) {
    for (int j = i; j <= 6; ++j) {
      double s = 0;
      for (int k = 1; k <= kAngleCount; ++k) s = s + a[i][k] * a[j][k];
      work.normalMatrix[i][j] = s;
      work.normalMatrix[j][i] = s;
      work.normalCopy[i][j] = s;
      work.normalCopy[j][i] = s;
    }
  }
  work.blockReduced = false;
}

namespace {

// Right-hand columns solved side by side, so that the divisions of one overlap those of the
// others; each takes the same operations in the same order as it would alone.
template <std::size_t Count>
using Columns = std::array<Vector<4>, Count>;

// Reduces the right-hand columns r on a block N(1..4, 1..4) already reduced.
template <typename Block, std::size_t Count>
void ReduceColumns(const Block& N, Columns<Count>& r) {
#pragma GCC unroll 3
  for (int i = 2; i <= 4; ++i) {
    for (std::size_t c = 0; c < Count; ++c) {
      double s = r[c][i];
      for (int k = 1; k <= i - 1; ++k) s = s - Divide(N[k][i] * r[c][k], N[k][k]);
      r[c][i] = s;
    }
  }
}

// Back substitution on the reduced rows 1..4 and the reduced right-hand columns r. Unrolled, so
// that q stays in registers: each step waits on the division before it.
template <typename Block, std::size_t Count>
Columns<Count> BackSubstitute(const Block& N, const Columns<Count>& r) {
  Columns<Count> q{};
#pragma GCC unroll 4
  for (int i = 4; i >= 1; --i) {
    for (std::size_t c = 0; c < Count; ++c) {
      double s = r[c][i];
      for (int j = i + 1; j <= 4; ++j) s = s + q[c][j] * N[i][j];
      q[c][i] = Divide(-s, N[i][i]);
    }
  }
  return q;
}

// Column 5 of N, rows 1..4.
Columns<1> RightHandColumn(const Matrix<6, 6>& N) {
  Columns<1> r{};
  for (int i = 1; i <= 4; ++i) r[0][i] = N[i][5];
  return r;
}

// Copies the 4 x 4 block of one matrix into another.
template <typename From, typename To>
void CopyBlock(const From& from, To& to) {
  for (int i = 1; i <= 4; ++i) {
    for (int j = 1; j <= 4; ++j) to[i][j] = from[i][j];
  }
}

// N(1..4, 5) = r and the block as formed, or as reduced once it has been: the solve in full, or
// of the right-hand column only. The first solve after forming takes the full way, so a fault of
// the block shows where it always did.
Vector<4> SolveLoaded(const AdjustmentWork& work, const Vector<4>& r, Matrix<6, 6>& N) {
  for (int i = 1; i <= 4; ++i) N[i][5] = r[i];
  if (work.blockReduced) {
    CopyBlock(work.reducedBlock, N);
    return SolveReducedNormalEquations(N);
  }
  CopyBlock(work.normalCopy, N);
  return SolveNormalEquations(N);
}

}  // namespace

Vector<4> SolveNormalEquations(Matrix<6, 6>& N) {
  for (int i = 2; i <= 4; ++i) {
    for (int j = i; j <= 5; ++j) {
      double s = N[i][j];
      for (int k = 1; k <= i - 1; ++k) s = s - Divide(N[k][i] * N[k][j], N[k][k]);
      N[i][j] = s;
    }
  }
  return BackSubstitute(N, RightHandColumn(N))[0];
}

Vector<4> SolveReducedNormalEquations(Matrix<6, 6>& N) {
  Columns<1> r = RightHandColumn(N);
  ReduceColumns(N, r);
  for (int i = 2; i <= 4; ++i) N[i][5] = r[0][i];
  return BackSubstitute(N, r)[0];
}

Vector<4> SolveFormedNormalEquations(AdjustmentWork& work, const Vector<4>& r) {
  const Vector<4> q = SolveLoaded(work, r, work.normalMatrix);
  if (!work.blockReduced) {
    CopyBlock(work.normalMatrix, work.reducedBlock);
    work.blockReduced = true;
  }
  return q;
}

Vector<4> SolveFormedNormalEquations(const AdjustmentWork& work, const Vector<4>& r) {
  // Only rows 1..4 up to column 5 take part, and SolveLoaded fills them all.
  Matrix<6, 6> N;
  return SolveLoaded(work, r, N);
}

std::array<Vector<4>, 2> SolveFormedNormalEquations(const AdjustmentWork& work, const Vector<4>& r,
                                                    const Vector<4>& s) {
  if (!work.blockReduced) {
    return {SolveFormedNormalEquations(work, r), SolveFormedNormalEquations(work, s)};
  }
  Columns<2> columns = {r, s};
  ReduceColumns(work.reducedBlock, columns);
  return BackSubstitute(work.reducedBlock, columns);
}

void SolveCorrelates(AdjustmentWork& work) {
  work.correlates = SolveFormedNormalEquations(work, work.secondClosure);
}

void ApplySecondGroupCorrections(AdjustmentWork& work) {
  const auto& a = work.conditionMatrix;
  const auto& k = work.correlates;
  double vv = 0;
  for (int i = 1; i <= kAngleCount; ++i) {
    const double v = ((k[1] * a[1][i] + k[2] * a[2][i]) + k[3] * a[3][i]) + k[4] * a[4][i];
    work.secondCorrection[i] = v;
    work.B[i] = work.B[i] + v / SecondsPerDegree;
    vv = vv + v * v;
  }
  work.secondVv = vv;
}

}  // namespace velmora
