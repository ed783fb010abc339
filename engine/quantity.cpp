/*
 * Keeps the number of decimals each quantity is stated with and writes values by it. Record
 * screens a value for floating-point faults and finiteness before appending it.
 */
#include "quantity.h"

#include "numbers.h"
#include "run_failure.h"

namespace velmora {

namespace {

struct Stated {
  Quantity quantity;
  int decimals;  // -1: as computed, not rounded
};

// One row per quantity, in the order of Quantity.
constexpr Stated kStated[] = {
    {Quantity::W1, 2},      {Quantity::W2, 2},           {Quantity::WFixedA, 2},
    {Quantity::WFixedB, 2}, {Quantity::WTriangleABC, 2}, {Quantity::WPole, 2},
    {Quantity::InvPb, 4},   {Quantity::InvPs, 4},        {Quantity::Mb, 2},
    {Quantity::InvM, -1},   {Quantity::Md, 2},           {Quantity::XpFromA, 3},
    {Quantity::YpFromA, 3}, {Quantity::XpFromB, 3},      {Quantity::YpFromB, 3},
    {Quantity::XpFromC, 3}, {Quantity::YpFromC, 3},
};

// Makes row i the row of Quantity i, as the lookup by enum value below takes for granted; a
// missing or reordered row fails the build.
static_assert(IndexedByQuantity(kStated));

}  // namespace

std::size_t WriteStatedNumber(Quantity quantity, double value, char* out) {
  const int decimals = kStated[static_cast<std::size_t>(quantity)].decimals;
  // InvM, the only row with -1, goes unrounded through WriteNumberText.
  return decimals < 0 ? WriteNumberText(value, out) : WriteRoundedNumberText(value, decimals, out);
}

std::string StatedNumber(Quantity quantity, double value) {
  char text[kNumberTextCapacity];
  return std::string(text, WriteStatedNumber(quantity, value, text));
}

void Record(ShownValues& out, Quantity quantity, double value) {
  CheckFloatingPointFaults();
  CheckFinite(value);
  // This is reached only when both checks pass, so a throw leaves out unchanged.
  out.push_back({quantity, value});
}

}  // namespace velmora
