// A figure judged against the survey grade it was observed to: the limit of each closure and of
// mb, and whether the run's values keep within them. The run itself knows no grade; it records
// each observed angle's pole coefficient, and the limits follow from the report afterwards, so a
// grade chosen after the run judges it as well.
//
// The limits. A triangle closure (w1, w2, w(3)) may reach the grade's largest triangle closure.
// The fixed-angle closures w(1), w(2) and the pole closure w(4) may reach twice their standard
// error (the standards take twice the mean square error as the limit): mbeta times the
// propagation factor sqrt(sum c(i)^2), c(i) the change of the closure, as the run computes it
// after the first group, per second of the observed angle i. Those c(i) are the rows of the
// second group's condition matrix: w(1) is 3600 b2 less a quarter of ABP's closure, so its c are
// 3/4 on b2 and -1/4 on b1, b3 and b4, a factor of sqrt(3/4); w(2) has sqrt(3/2); w(4) has the
// pole coefficients less their triangle means. mb may reach mbeta.
#pragma once

#include <optional>
#include <vector>

#include "adjustment_work.h"
#include "quantity.h"
#include "run_report.h"

namespace velmora {

// The grades of triangulation a job is specified in, in the order a surveyor lists them: the
// second to fourth orders of the national network, then the first and second classes of the
// networks below them. None judges nothing.
enum class Grade {
  None,
  SecondOrder,
  ThirdOrder,
  FourthOrder,
  FirstClass,
  SecondClass,
};
inline constexpr int kGradeCount = 6;

// What a grade allows, in seconds of arc.
struct GradeLimits {
  Grade grade;
  double angleError;       // mbeta, the standard error of an observed angle
  double triangleClosure;  // the largest closure of a triangle
};

// One row per grade but None, in the order of Grade.
inline constexpr GradeLimits kGradeLimits[] = {
    {Grade::SecondOrder, 1.0, 3.5}, {Grade::ThirdOrder, 1.8, 7.0}, {Grade::FourthOrder, 2.5, 9.0},
    {Grade::FirstClass, 5, 15},     {Grade::SecondClass, 10, 30},
};

// The row of a grade; none for Grade::None.
std::optional<GradeLimits> LimitsOf(Grade grade);

// The seven judged quantities, in the order of Quantity: W1, W2, WFixedA, WFixedB, WTriangleABC,
// WPole and Mb.
inline constexpr Quantity kJudgedQuantities[] = {
    Quantity::W1,           Quantity::W2,    Quantity::WFixedA, Quantity::WFixedB,
    Quantity::WTriangleABC, Quantity::WPole, Quantity::Mb};

// The propagation factors sqrt(sum c(i)^2) of the second-group closures w(1)..w(4) (elements 1..4)
// with respect to the eight observed angles, from their pole coefficients d(1..8): dimensionless
// for w(1)..w(3), units of w(4) (1e-6 of log10) per second for w(4).
Vector<4> ClosureFactors(const Vector<8>& poleCoefficients);

// The factors of a report: none until all eight angles have their pole coefficients.
std::optional<Vector<4>> ClosureFactors(const RunReport& report);

// Twice the standard error of w(1), w(2) or w(4) when each observed angle has the standard error
// angleError (seconds), in the unit the quantity is shown in: 2 angleError factors[1] seconds for
// WFixedA, factors[2] for WFixedB, and 2 angleError factors[4] / 10 for WPole, whose value is
// w(4) / 10. Positive.
double TwiceStandardError(Quantity closure, double angleError, const Vector<4>& factors);

// The limit of a judged quantity under a grade, in the unit the quantity is shown in: the largest
// triangle closure for W1, W2 and WTriangleABC, TwiceStandardError with mbeta for WFixedA,
// WFixedB and WPole, mbeta for Mb. Positive; the value may reach it on either side of zero.
double LimitOf(Quantity quantity, const GradeLimits& limits, const Vector<4>& factors);

// Whether a quantity's value keeps within a limit as shown: |value| rounded to the two decimals
// the judged quantities are shown with is at most limit. A closure of exactly 7 seconds, which the
// degrees carry as 7.0000000001, is within 7.
bool WithinLimit(double value, double limit);

enum class Verdict { Within, Beyond };

// A judged quantity: its value and limit in the quantity's shown unit, and the verdict: Within
// when |value|, rounded to the two decimals it is shown with, is at most the limit.
struct QuantityJudgement {
  Quantity quantity;
  double value = 0;
  double limit = 0;
  Verdict verdict = Verdict::Within;
};

// The verdict of the figure: Beyond when any judged quantity is beyond its limit; Within when all
// seven were formed and are within; Incomplete when the run stopped before forming all seven and
// those it formed are within.
enum class FigureVerdict { Within, Beyond, Incomplete };

struct FigureJudgement {
  GradeLimits limits;
  // The judged quantities the run formed, in the order of kJudgedQuantities; a failed run's
  // prefix of them. (A run that formed a closure has entered all eight angles, so the factors its
  // limits need are known.)
  std::vector<QuantityJudgement> quantities;
  FigureVerdict figure = FigureVerdict::Within;
};

// A report judged against a grade; none for Grade::None. Pure: the same report and grade give the
// same judgement, and a complete or failed report may be judged at any time after its run.
std::optional<FigureJudgement> JudgeFigure(const RunReport& report, Grade grade);

}  // namespace velmora
