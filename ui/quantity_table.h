// Each quantity a run shows, described once for the window: the field that shows it, and through
// that field its caption; the group of the computation sheet it is listed in; and the place a
// failure message names while it is being formed. Its text format is the engine's (result_text.h).
#pragma once

#include <QString>
#include <span>

#include "result_text.h"

namespace velmora::ui {

// The groups of the computation sheet that list shown quantities, in the order of the sheet.
enum class SheetGroup { FirstGroup, SecondGroup, Precision, FromA, FromB, FromC };

struct QuantityRow {
  Quantity quantity;
  const char* control;  // the field that shows it
  SheetGroup group;
  // The failure place where it is not the field's caption; nullptr where it is.
  const char* failurePlace = nullptr;
};

// Every shown quantity once, in the order the computation sheet lists them.
std::span<const QuantityRow> QuantityRows();

// The field that shows a quantity of a run. The one place where quantities meet control names.
const char* ControlOf(Quantity quantity);

// The captions beside the quantity's field, as one name ("三角形闭合差 w1").
QString CaptionOf(Quantity quantity);

// The place a failure message names for the quantity: its caption, or the row's own place.
QString FailurePlaceOf(Quantity quantity);

}  // namespace velmora::ui
