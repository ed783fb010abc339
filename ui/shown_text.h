// How the window words each quantity, in the one place the window, the sheet and the copy all
// take it from: the blanks that place a value in its field, "1/" of the relative side error, the
// number as the engine states it, and the unit word.
#pragma once

#include <QString>

#include "quantity.h"

namespace velmora::ui {

// The text of a field: "   8 秒", "-0.92 单位", " 1/148000", "  3899.98".
QString ShownText(Quantity quantity, double value);

// The value alone, for a table that gives the unit in a column of its own: "8", "1/148000".
QString BareValueText(Quantity quantity, double value);

// The unit word of a quantity ("秒", "单位", "毫米"), or the empty text.
QString UnitText(Quantity quantity);

}  // namespace velmora::ui
