#include "grade.h"

#include <cmath>

#include "numbers.h"
#include "second_group_solution.h"

namespace velmora {

namespace {

constexpr int kShownDecimals = 2;  // of every judged quantity
// Quantity::WPole shows w(4) / 10.
constexpr double kPoleUnitsPerShown = 10;
// The standards take twice the standard error of a closure as its limit.
constexpr double kLimitPerStandardError = 2;

}  // namespace

std::optional<GradeLimits> LimitsOf(Grade grade) {
  for (const GradeLimits& limits : kGradeLimits) {
    if (limits.grade == grade) return limits;
  }
  return std::nullopt;
}

Vector<4> ClosureFactors(const Vector<8>& poleCoefficients) {
  // The condition matrix the run builds: each closure's coefficients on the observed angles,
  // the first group's quarters of the triangle closures included.
  const Matrix<4, kAngleCount> rows = ConditionRows(poleCoefficients);
  Vector<4> factors{};
  for (int row = 1; row <= 4; ++row) {
    double sum = 0;
    for (int i = 1; i <= 8; ++i) sum = sum + rows[row][i] * rows[row][i];
    factors[row] = std::sqrt(sum);
  }
  return factors;
}

std::optional<Vector<4>> ClosureFactors(const RunReport& report) {
  if (report.angles.size() != 8) return std::nullopt;
  Vector<8> d{};
  for (int i = 1; i <= 8; ++i) {
    const std::optional<double>& coefficient =
        report.angles[static_cast<std::size_t>(i - 1)].poleCoefficient;
    if (!coefficient) return std::nullopt;
    d[i] = *coefficient;
  }
  return ClosureFactors(d);
}

bool WithinLimit(double value, double limit) {
  return std::abs(RoundHalfEven(value, kShownDecimals)) <= limit;
}

double TwiceStandardError(Quantity closure, double angleError, const Vector<4>& factors) {
  const double twice = kLimitPerStandardError * angleError;
  switch (closure) {
    case Quantity::WFixedA:
      return twice * factors[1];
    case Quantity::WFixedB:
      return twice * factors[2];
    default:
      return (twice * factors[4]) / kPoleUnitsPerShown;
  }
}

double LimitOf(Quantity quantity, const GradeLimits& limits, const Vector<4>& factors) {
  switch (quantity) {
    case Quantity::WFixedA:
    case Quantity::WFixedB:
    case Quantity::WPole:
      return TwiceStandardError(quantity, limits.angleError, factors);
    case Quantity::Mb:
      return limits.angleError;
    default:
      return limits.triangleClosure;
  }
}

std::optional<FigureJudgement> JudgeFigure(const RunReport& report, Grade grade) {
  const std::optional<GradeLimits> limits = LimitsOf(grade);
  if (!limits) return std::nullopt;
  FigureJudgement judgement{.limits = *limits, .quantities = {}};
  const Vector<4> factors = ClosureFactors(report).value_or(Vector<4>{});
  bool beyond = false;
  for (const Quantity quantity : kJudgedQuantities) {
    const ShownValue* shown = report.Shown(quantity);
    if (shown == nullptr) continue;
    QuantityJudgement q{
        .quantity = quantity, .value = shown->value, .limit = LimitOf(quantity, *limits, factors)};
    const bool within = WithinLimit(shown->value, q.limit);
    q.verdict = within ? Verdict::Within : Verdict::Beyond;
    beyond = beyond || !within;
    judgement.quantities.push_back(q);
  }
  const bool complete = judgement.quantities.size() == std::size(kJudgedQuantities);
  judgement.figure = beyond     ? FigureVerdict::Beyond
                     : complete ? FigureVerdict::Within
                                : FigureVerdict::Incomplete;
  return judgement;
}

}  // namespace velmora
