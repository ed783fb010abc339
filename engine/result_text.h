// The quantities a run shows, the text each is shown in, and the outbox the texts leave the engine
// in. The engine names results by quantity only; which control of the window shows a quantity is
// the window's business.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// The quantities a run shows, in the order a complete run forms them: a run that stops has formed
// a prefix of this order.
enum class Quantity {
  W1,            // 3600 w1, closure of triangle ABP, seconds
  W2,            // 3600 w2, closure of triangle BCP, seconds
  WFixedA,       // w(1), fixed-angle closure at A, seconds
  WFixedB,       // w(2), fixed-angle closure at B, seconds
  WTriangleABC,  // w(3), closure of triangle ABC, seconds
  WPole,         // w(4) / 10, pole closure, tenths of w(4)'s unit
  InvPb,         // 1/Pb, weight reciprocal of the azimuth of BP
  InvPs,         // 1/Ps, weight reciprocal of log10 of the side BP
  Mb,            // mb, error of an angle of unit weight, seconds
  InvM,          // m of the relative side error 1/m
  Md,            // md, point error of P, millimetres
  XpFromA,       // Xp and Yp computed from A, from B and from C, metres
  YpFromA,
  XpFromB,
  YpFromB,
  XpFromC,
  YpFromC,
};
inline constexpr int kQuantityCount = 17;

// True when a table has one row per quantity, row i for Quantity i: for tables indexed by it.
template <typename Rows>
constexpr bool IndexedByQuantity(const Rows& rows) {
  int i = 0;
  for (const auto& row : rows) {
    if (row.quantity != static_cast<Quantity>(i++)) return false;
  }
  return i == kQuantityCount;
}

// The text a quantity is shown in: its prefix, the value rounded half-even to the quantity's
// decimals and written by NumberToText, and its unit word ("   8 秒", "  3899.98", " 1/533000").
std::string FormatResult(Quantity quantity, double value);

// The same text without its leading blanks and unit word, for a table that gives the unit in a
// column of its own: "6" for "   6 秒", "1/533000" for " 1/533000".
std::string ValueText(Quantity quantity, double value);
// The unit word of a quantity's text without its blank ("秒", "单位", "毫米"), or empty.
std::string_view UnitWord(Quantity quantity);

// A shown quantity: the value the engine formed and the text it is shown in.
struct ResultText {
  Quantity quantity;
  std::string text;
  double value = 0;
};
using Outbox = std::vector<ResultText>;

// Appends the text of a value to the outbox. Before anything leaves the engine it throws
// EvaluationFault for a fault raised so far or a value that is not finite, so no NaN or
// infinity is ever shown.
void Emit(Outbox& out, Quantity quantity, double value);

}  // namespace velmora
