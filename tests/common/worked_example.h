// The worked example of the method: A (5000, 3000), B (6200, 4000), C (5100, 5200), P near
// (3900, 4100). Its inputs as the operator types them and every text a run shows for them,
// written out whole, for the engine tests, the window tests and the benchmark alike.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora::worked_example {

// Xa, Ya, Xb, Yb, Xc, Yc in metres.
inline constexpr std::array<std::string_view, kCoordinateCount> kCoordinates = {
    "5000", "3000", "6200", "4000", "5100", "5200"};
inline constexpr std::string_view kPointName = "P17";
// b1 to b8 in packed D.MMSS: 42.1745 is 42 degrees 17 minutes 45 seconds.
inline constexpr std::array<std::string_view, kAngleCount> kAngles = {
    "42.1745", "47.3529", "47.3613", "42.3039", "44.5957", "44.5315", "45.0646", "45.0005"};

// The echoes of the inputs: one blank before a coordinate, three before the name, two before an
// angle.
inline constexpr std::array<std::string_view, kCoordinateCount> kCoordinateEchoes = {
    " 5000", " 3000", " 6200", " 4000", " 5100", " 5200"};
inline constexpr std::string_view kPointNameEcho = "   P17";
inline constexpr std::array<std::string_view, kAngleCount> kAngleEchoes = {
    "  42.1745", "  47.3529", "  47.3613", "  42.3039",
    "  44.5957", "  44.5315", "  45.0646", "  45.0005"};

// Every result, in the order the run forms them: the number as the engine states it, and the
// text of its field.
struct Result {
  Quantity quantity;
  std::string_view stated;
  std::string_view shown;
};
inline constexpr std::array<Result, kQuantityCount> kResults = {{
    {Quantity::W1, "6", "   6 秒"},
    {Quantity::W2, "3", "   3 秒"},
    {Quantity::WFixedA, "-3.22", "  -3.22 秒"},
    {Quantity::WFixedB, "5.3", "  5.3 秒"},
    {Quantity::WTriangleABC, "0.5", "  0.5 秒"},
    {Quantity::WPole, "-0.92", "-0.92 单位"},
    {Quantity::InvPb, "0.2387", "   0.2387"},
    {Quantity::InvPs, "1.1105", "   1.1105"},
    {Quantity::Mb, "2.78", " 2.78 秒"},
    {Quantity::InvM, "148000", " 1/148000"},
    {Quantity::Md, "21.69", "  21.69 毫米"},
    {Quantity::XpFromA, "3899.98", "  3899.98"},
    {Quantity::YpFromA, "4099.989", "  4099.989"},
    {Quantity::XpFromB, "3899.98", "  3899.98"},
    {Quantity::YpFromB, "4099.989", "  4099.989"},
    {Quantity::XpFromC, "3899.98", "  3899.98"},
    {Quantity::YpFromC, "4099.989", "  4099.989"},
}};

inline KnownPoints Known() {
  KnownPoints known;
  for (int k = 0; k < kCoordinateCount; ++k) {
    known.*kCoordinateTexts[k] = std::string(kCoordinates[static_cast<std::size_t>(k)]);
  }
  return known;
}

inline ObservedAngles Observed() {
  ObservedAngles observed;
  for (std::size_t i = 1; i <= kAngleCount; ++i) observed[i] = std::string(kAngles[i - 1]);
  return observed;
}

// A new record with the worked example's texts filled in.
inline AdjustmentWork Work() {
  AdjustmentWork work{};
  work.known = Known();
  work.observed = Observed();
  return work;
}

}  // namespace velmora::worked_example
