// The quantities a run shows, and how the engine hands them over: each as a value, in the order
// formed, stated to a fixed number of decimals. The engine names results by quantity only; how a
// quantity is worded and which control shows it are the window's.
#pragma once

#include <string>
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

// The value as the run states it: rounded half-even to the quantity's decimals (m of 1/m as
// computed, in whole thousands) and written by NumberToText, whatever the locale: "6", "-3.22",
// "148000", "3899.98".
std::string StatedNumber(Quantity quantity, double value);
// StatedNumber written into `out`, which holds at least kNumberTextCapacity (numbers.h)
// characters; returns the length.
std::size_t WriteStatedNumber(Quantity quantity, double value, char* out);

// A shown quantity: the value the engine formed.
struct ShownValue {
  Quantity quantity;
  double value = 0;
};
using ShownValues = std::vector<ShownValue>;

// Appends a value to the shown ones. Before anything leaves the engine it throws EvaluationFault
// for a fault raised so far or a value that is not finite, so no NaN or infinity is ever shown.
void Record(ShownValues& out, Quantity quantity, double value);

}  // namespace velmora
