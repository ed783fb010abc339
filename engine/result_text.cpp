#include "result_text.h"

#include <algorithm>
#include <string_view>

#include "numbers.h"
#include "run_failure.h"

namespace velmora {

namespace {

struct TextFormat {
  Quantity quantity;
  std::string_view before;
  int decimals;  // -1: shown as it is, not rounded
  std::string_view after;
};

constexpr std::string_view kSeconds = " 秒";

// One row per quantity, in the order of Quantity.
constexpr TextFormat kFormats[] = {
    {Quantity::W1, "   ", 2, kSeconds},
    {Quantity::W2, "   ", 2, kSeconds},
    {Quantity::WFixedA, "  ", 2, kSeconds},
    {Quantity::WFixedB, "  ", 2, kSeconds},
    {Quantity::WTriangleABC, "  ", 2, kSeconds},
    {Quantity::WPole, "", 2, " 单位"},
    {Quantity::InvPb, "   ", 4, ""},
    {Quantity::InvPs, "   ", 4, ""},
    {Quantity::Mb, " ", 2, kSeconds},
    {Quantity::InvM, " 1/", -1, ""},
    {Quantity::Md, "  ", 2, " 毫米"},
    {Quantity::XpFromA, "  ", 3, ""},
    {Quantity::YpFromA, "  ", 3, ""},
    {Quantity::XpFromB, "  ", 3, ""},
    {Quantity::YpFromB, "  ", 3, ""},
    {Quantity::XpFromC, "  ", 3, ""},
    {Quantity::YpFromC, "  ", 3, ""},
};

static_assert(IndexedByQuantity(kFormats));

}  // namespace

std::string FormatResult(Quantity quantity, double value) {
  const TextFormat& format = kFormats[static_cast<std::size_t>(quantity)];
  char text[kNumberTextCapacity + 16];
  char* end = std::copy(format.before.begin(), format.before.end(), text);
  end += format.decimals < 0 ? WriteNumberText(value, end)
                             : WriteRoundedNumberText(value, format.decimals, end);
  end = std::copy(format.after.begin(), format.after.end(), end);
  return std::string(text, end);
}

void Emit(Outbox& out, Quantity quantity, double value) {
  CheckFloatingPointFaults();
  CheckFinite(value);
  out.push_back({quantity, FormatResult(quantity, value)});
}

}  // namespace velmora
