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

const TextFormat& FormatOf(Quantity quantity) {
  return kFormats[static_cast<std::size_t>(quantity)];
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// `before`, the value as the quantity's format writes it, and `after`.
std::string Compose(const TextFormat& format, std::string_view before, double value,
                    std::string_view after) {
  char text[kNumberTextCapacity + 16];
  char* end = std::copy(before.begin(), before.end(), text);
  end += format.decimals < 0 ? WriteNumberText(value, end)
                             : WriteRoundedNumberText(value, format.decimals, end);
  end = std::copy(after.begin(), after.end(), end);
  return std::string(text, end);
}

}  // namespace

std::string FormatResult(Quantity quantity, double value) {
  const TextFormat& format = FormatOf(quantity);
  return Compose(format, format.before, value, format.after);
}

std::string ValueText(Quantity quantity, double value) {
  const TextFormat& format = FormatOf(quantity);
  return Compose(format, WithoutLeadingBlanks(format.before), value, {});
}

std::string_view UnitWord(Quantity quantity) {
  return WithoutLeadingBlanks(FormatOf(quantity).after);
}

void Emit(Outbox& out, Quantity quantity, double value) {
  CheckFloatingPointFaults();
  CheckFinite(value);
  out.push_back({quantity, FormatResult(quantity, value), value});
}

}  // namespace velmora
