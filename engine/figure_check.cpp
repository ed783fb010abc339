#include "figure_check.h"

#include <cmath>

#include "grade.h"

namespace velmora {

namespace {

// w(4) against the 60 seconds of a triangle closure: that is twice the standard error of a
// closure of four angles (factor sqrt(4) = 2) of 15 seconds each, the angle error w(4) is judged
// with.
constexpr double kLoosestAngleError = kLoosestClosure / 4;

constexpr Quantity kErrorsChecked[] = {Quantity::InvPb, Quantity::InvPs, Quantity::InvM,
                                       Quantity::Md};

void CheckSide(Side side, const LineReport& line, std::vector<FigureFinding>& findings) {
  if (!(line.length > 0)) {
    findings.push_back({.kind = FindingKind::SideNotPositive, .side = side, .value = line.length});
  }
}

}  // namespace

std::vector<FigureFinding> CheckFigure(const RunReport& report) {
  std::vector<FigureFinding> findings;
  const auto beyond = [&](Quantity quantity, double limit) {
    const ShownValue* shown = report.Shown(quantity);
    if (shown != nullptr && !WithinLimit(shown->value, limit)) {
      findings.push_back({.kind = FindingKind::BeyondLoosestLimit,
                          .quantity = quantity,
                          .value = shown->value,
                          .limit = limit});
    }
  };
  const std::optional<Vector<4>> factors = ClosureFactors(report);
  for (const Quantity quantity : kJudgedQuantities) {
    if (quantity != Quantity::WPole) {
      beyond(quantity, kLoosestClosure);
    } else if (factors) {
      beyond(quantity, TwiceStandardError(quantity, kLoosestAngleError, *factors));
    }
  }
  if (const auto& known = report.knownSides) {
    CheckSide(Side::AB, known->AB, findings);
    CheckSide(Side::BC, known->BC, findings);
    CheckSide(Side::AC, known->AC, findings);
  }
  if (const auto& from = report.newSides) {
    CheckSide(Side::AP, from->AP, findings);
    CheckSide(Side::BP, from->BP, findings);
    CheckSide(Side::CP, from->CP, findings);
  }
  for (const Quantity quantity : kErrorsChecked) {
    const ShownValue* shown = report.Shown(quantity);
    if (shown != nullptr && shown->value < 0) {
      findings.push_back(
          {.kind = FindingKind::NegativeError, .quantity = quantity, .value = shown->value});
    }
  }
  return findings;
}

TauOutcome TauTestOutcome(const RunReport& report, const std::vector<FigureFinding>& findings) {
  const auto& diagnostics = report.diagnostics;
  if (!findings.empty() || !diagnostics || !diagnostics->test) return TauOutcome::NotDone;
  return diagnostics->test->suspect ? TauOutcome::Suspect : TauOutcome::NoSuspect;
}

}  // namespace velmora
