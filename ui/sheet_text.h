// Texts as the computation sheet writes them: the program's title, numbers to fixed decimals,
// typed texts made safe for a line of the sheet.
#pragma once

#include <QString>

namespace velmora::ui {

// The text with each control character made a blank: a tab or line break pasted into the point
// name splits no line or column of the copied text and reaches no heading or title raw. A blank
// rather than a symbol such as ␉, which the sheet's fonts do not draw.
QString WithoutControlCharacters(QString text);

// The program's name and version as the sheet's heading names them.
QString ProgramTitle();

// x rounded half-even to `decimals` and written with exactly that many decimals: "-1.50", never
// "-0.00".
QString FixedNumber(double x, int decimals);

// Whether a typed text (a coordinate, an angle) is a plain number, to be set right-aligned as the
// computed values are: "5000", "-1.50", "42.174499", "1E+304".
bool IsPlainNumber(const QString& typed);

}  // namespace velmora::ui
