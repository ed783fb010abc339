// Packed angles D.MMSS to decimal degrees and back.
// Accuracy: the whole degrees and minutes are taken exactly from the digits; the result lies
// within a few units in the last place of the exact value (179.5959 comes out one unit below).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Decimal degrees of a packed angle text D.MMSSsss: whole degrees, two digits of minutes, two of
// seconds, then decimals of a second; missing digits count as zeros (30.5 is 30 deg 50 min).
// Minutes and seconds of 60 or more carry over unchecked; a negative text converts to the negative
// angle. The whole degrees D and the whole "degrees and minutes" F are taken exactly from the
// decimal digits of the text (2.3 gives F = 230), then
//   degrees = (D + (F - 100 D) / 60) + (10000 B - 100 F) / 3600,  one double operation at a time.
// Throws EvaluationFault (not a number, or overflow) when the text does not read as a number.
double DmsToDegrees(std::string_view text);

// The packed text D.MMSSs... of an angle in decimal degrees, with `secondDecimals` (0 to 6)
// decimals of the seconds: 42.29583 with 2 gives "42.174499". The angle is first rounded half-even
// to whole units of the last decimal of a second, and only then split into degrees, minutes and
// seconds, so 59.995" carries into the next minute and 59' 59.995" into the next degree. The
// result is wrapped into a full turn, 0 to below 360 degrees, as azimuths are: 360 gives "0.0000"
// and -0.5 gives "359.3000". An angle that is not finite gives the empty text.
std::string DegreesToPackedText(double degrees, int secondDecimals);

}  // namespace velmora
