// The inputs a run asks for and the fields of the window, by name. The window's control names are
// the layout table's business (control_table.h); everything else speaks of these.
#pragma once

#include <variant>

#include "adjustment_work.h"
#include "quantity.h"

namespace velmora::ui {

// What the operator types, in the order a run asks: the known coordinates, the name of P, then the
// angles b1 to b8.
enum class Input { Xa, Ya, Xb, Yb, Xc, Yc, PointName, B1, B2, B3, B4, B5, B6, B7, B8 };
inline constexpr int kInputCount = kCoordinateCount + 1 + kAngleCount;

constexpr Input InputOf(Coordinate coordinate) {
  return static_cast<Input>(static_cast<int>(coordinate));
}

// The angle B(i), i = 1 to kAngleCount.
constexpr Input AngleInput(int i) {
  return static_cast<Input>(static_cast<int>(Input::B1) + i - 1);
}

constexpr bool IsAngle(Input input) {
  return input >= Input::B1;
}

// The i of the angle B(i).
constexpr int AngleNumber(Input angle) {
  return static_cast<int>(angle) - static_cast<int>(Input::B1) + 1;
}

// A field of the window: it echoes an input or shows a quantity.
using Field = std::variant<Input, Quantity>;
inline constexpr int kFieldCount = kInputCount + kQuantityCount;

// 0 to kFieldCount - 1: the inputs, then the quantities.
constexpr int FieldIndex(const Field& field) {
  if (const Input* input = std::get_if<Input>(&field)) return static_cast<int>(*input);
  return kInputCount + static_cast<int>(std::get<Quantity>(field));
}

}  // namespace velmora::ui
