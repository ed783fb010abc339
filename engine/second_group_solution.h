// Second group solved by correlates in the two-group form: the coefficients are transformed so that
// the second-group corrections leave both first-group triangle sums as the first group left them.
// Accuracy: after the corrections the linear conditions hold to the rounding of the solve, some
// 1e-10 seconds; the pole condition is linearised once and holds to first order only, leaving
// about 1e-3 of its unit for observation errors of a few seconds.
#pragma once

#include <array>

#include "adjustment_work.h"

namespace velmora {

// The four condition rows for the pole coefficients d (row 0 and column 0 unused): each
// condition's plain coefficients (1 on an angle in a sum; +d_i on odd and -d_i on even angles for
// the pole condition) minus their mean over the first-group triangle that holds the angle (b1..b4
// or b5..b8). Every row then sums to zero over each triangle.
Matrix<4, kAngleCount> ConditionRows(const Vector<kAngleCount>& d);

// Rows 1..4 of conditionMatrix: ConditionRows(poleCoef).
void BuildConditionMatrix(AdjustmentWork& work);

// N = A A^T over rows 1..6 of conditionMatrix (all angles of weight 1), into normalMatrix and its
// copy normalCopy, both halves filled; no solve has reduced it yet.
void FormNormalMatrix(AdjustmentWork& work);

// Gauss-Doolittle reduction of the 4 x 4 block N(1..4, 1..4) with N(1..4, 5) as the right-hand
// column r, pivots in natural order, then back substitution: returns q with N q + r = 0. Reads
// the diagonal and the entries above it; overwrites N(i, j), i = 2..4, j = i..5, with reduced
// values; row 1, rows 5 and 6 and column 6 stay. A zero pivot divides by zero.
Vector<4> SolveNormalEquations(Matrix<6, 6>& N);

// SolveNormalEquations on an N whose block that solve has already reduced: reduces only the
// right-hand column, with the same operations in the same order, so q is the same to the bit.
Vector<4> SolveReducedNormalEquations(Matrix<6, 6>& N);

// Loads the 4 x 4 block of the normal matrix as formed (normalCopy) into normalMatrix, and r(1..4)
// into its column 5, and solves: q with N q + r = 0. Every solve of the run goes through here, so
// none depends on what an earlier one left in the working matrix. The first after FormNormalMatrix
// keeps the reduced block (reducedBlock); later ones load that and reduce only the column.
Vector<4> SolveFormedNormalEquations(AdjustmentWork& work, const Vector<4>& r);

// The same solve in a matrix of its own, the record unchanged.
Vector<4> SolveFormedNormalEquations(const AdjustmentWork& work, const Vector<4>& r);
// Two such solves, of r and of s, side by side: the same two results to the bit.
std::array<Vector<4>, 2> SolveFormedNormalEquations(const AdjustmentWork& work, const Vector<4>& r,
                                                    const Vector<4>& s);

// The correlates k(1..4): the solve with w(1..4) as the right-hand column.
void SolveCorrelates(AdjustmentWork& work);

// v(i) = sum of k(r) a(r, i) over r = 1..4, seconds; B(i) += v(i)/3600 gives the final adjusted
// angles; secondVv = sum of v(i)^2.
void ApplySecondGroupCorrections(AdjustmentWork& work);

}  // namespace velmora
