// Fuzzes a whole run on fourteen texts cut from the input.
//
// The input is cut at its first thirteen line feeds into the six coordinates Xa, Ya, Xb, Yb, Xc,
// Yc and the eight angles b1..b8 (missing pieces are empty texts), and goes through RunWhole.
// Promises checked:
// - the run ends with all seventeen shown values in the order of Quantity, or with one failure
//   and a prefix of that order;
// - every value is stated as one number that reads back as a finite double and is written the
//   way NumberToText writes it: no "nan", no "inf", no "-0".
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers.h"
#include "quantity.h"
#include "run.h"

namespace {

using velmora::Quantity;
using velmora::fuzz::HasNanOrInf;
using velmora::fuzz::Require;

constexpr int kTextCount = 14;  // six coordinates, eight angles

// The input cut into kTextCount texts at line feeds; the last one keeps the rest.
std::array<std::string, kTextCount> CutTexts(std::string_view input) {
  std::array<std::string, kTextCount> texts;
  for (int i = 0; i < kTextCount && !input.empty(); ++i) {
    const std::size_t end = i + 1 < kTextCount ? input.find('\n') : std::string_view::npos;
    texts[static_cast<std::size_t>(i)] = std::string(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return texts;
}

void CheckStated(const velmora::ShownValue& shown) {
  const std::string stated = velmora::StatedNumber(shown.quantity, shown.value);
  const std::string_view number = stated;
  Require(!HasNanOrInf(number), "a stated number holds no nan or inf", number);
  const velmora::NumberReading reading = velmora::ReadNumber(number);
  Require(reading.ok, "a stated number reads", number);
  Require(std::isfinite(reading.value), "a stated number is finite", number);
  Require(number.front() != '-' || reading.value < 0, "a stated number is never -0", number);
  Require(velmora::NumberToText(reading.value) == number,
          "a stated number is written as NumberToText writes it", number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::array<std::string, kTextCount> texts = CutTexts(input);
  const velmora::KnownPoints known{texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]};
  velmora::ObservedAngles observed;
  for (int i = 1; i <= 8; ++i) observed[static_cast<std::size_t>(i)] = texts[5 + i];

  const velmora::RunReport run = velmora::RunWhole(known, observed);

  const std::size_t count = run.values.size();
  Require(count <= velmora::kQuantityCount, "a run shows at most seventeen values", input);
  Require(run.failure.has_value() == (count < velmora::kQuantityCount),
          "a run ends with all seventeen values or with a failure and fewer", input);
  for (std::size_t i = 0; i < count; ++i) {
    Require(run.values[i].quantity == static_cast<Quantity>(i),
            "the values come in the order of Quantity", input);
    CheckStated(run.values[i]);
  }
  if (run.failure) {
    const velmora::FailureKind kind = run.failure->kind;
    Require(
        kind == velmora::FailureKind::NotANumber || kind == velmora::FailureKind::DivisionByZero ||
            kind == velmora::FailureKind::Overflow || kind == velmora::FailureKind::InvalidArgument,
        "a failure is one of the four kinds", input);
  }
  return 0;
}
