// The captions of the window as the program names them elsewhere: in the sheet, the failure
// message and what a screen reader speaks for a field.
#pragma once

#include <QString>

#include "control_table.h"

namespace velmora::ui {

// A control's caption as the window shows it, in the operator's language, blanks kept.
QString LayoutCaption(const Control& control);

// A label's caption, blanks collapsed ("（起始座标）", "由A点推算待定点的座标").
QString CaptionOf(Caption caption);

// The captions beside a field, in reading order, as one name ("三角形闭合差 w1", "A点 纵座标Xa",
// "B（1）"): what a screen reader speaks for the field and what the sheet calls its value.
QString CaptionOf(const Field& field);

}  // namespace velmora::ui
