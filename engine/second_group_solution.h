// Second group solved by correlates in the two-group form: the coefficients are transformed so that
// the second-group corrections leave both first-group triangle sums as the first group left them.
// Accuracy: after the corrections the linear conditions hold to the rounding of the solve, some
// 1e-10 seconds; the pole condition is linearised once and holds to first order only, leaving
// about 1e-3 of its unit for observation errors of a few seconds.
#pragma once

#include "adjustment_work.h"

namespace velmora {

// Rows 1..4 of conditionMatrix: each condition's plain coefficients (1 on an angle in a sum; +d_i
// on odd and -d_i on even angles for the pole condition, d = poleCoef) minus their mean over the
// first-group triangle that holds the angle (b1..b4 or b5..b8). Every row then sums to zero over
// each triangle.
void BuildConditionMatrix(AdjustmentWork& work);

// N = A A^T over rows 1..6 of conditionMatrix (all angles of weight 1), into normalMatrix and its
// copy normalCopy, both halves filled.
void FormNormalMatrix(AdjustmentWork& work);

// Gauss-Doolittle reduction of the 4 x 4 block N(1..4, 1..4) with N(1..4, 5) as the right-hand
// column r, pivots in natural order, then back substitution: returns q with N q + r = 0. Reads
// the diagonal and the entries above it; overwrites N(i, j), i = 2..4, j = i..5, with reduced
// values; row 1, rows 5 and 6 and column 6 stay. A zero pivot divides by zero.
Vector<4> SolveNormalEquations(Matrix<6, 6>& N);

// Puts the 4 x 4 block of the normal matrix as formed (normalCopy) back into normalMatrix, loads
// r(1..4) into its column 5 and solves: q with N q + r = 0. Every solve of the run goes through
// here, so none depends on what an earlier one left in the working matrix.
Vector<4> SolveFormedNormalEquations(AdjustmentWork& work, const Vector<4>& r);

// The correlates k(1..4): the solve with w(1..4) as the right-hand column.
void SolveCorrelates(AdjustmentWork& work);

// v(i) = sum of k(r) a(r, i) over r = 1..4, seconds; B(i) += v(i)/3600 gives the final adjusted
// angles; secondVv = sum of v(i)^2.
void ApplySecondGroupCorrections(AdjustmentWork& work);

}  // namespace velmora
