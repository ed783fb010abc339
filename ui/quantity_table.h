// Each quantity a run shows, described once for the window: the group of the computation sheet it
// is listed in, and the place a failure message names while it is being formed. Its field and
// through that its caption are the layout table's (control_table.h).
#pragma once

#include <QString>
#include <span>

#include "quantity.h"

namespace velmora::ui {

// The groups of the computation sheet that list shown quantities, in the order of the sheet.
enum class SheetGroup { FirstGroup, SecondGroup, Precision, FromA, FromB, FromC };

struct QuantityRow {
  Quantity quantity;
  SheetGroup group;
  // The failure place where it is not the field's caption; nullptr where it is.
  const char* failurePlace = nullptr;
};

// Every shown quantity once, in the order the computation sheet lists them.
std::span<const QuantityRow> QuantityRows();

// The place a failure message names for the quantity: its caption, or the row's own place.
QString FailurePlaceOf(Quantity quantity);

}  // namespace velmora::ui
