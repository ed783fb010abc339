// Where a dialog goes on the screen.
#pragma once

#include <QRect>

namespace velmora::ui {

// The place for a box, frame included, that would like to be at `preferred`: within `screen`
// and clear of `keepVisible` (the field whose value the box asks about). The preferred place if
// it is clear; else the nearest of below, above, right of and left of the field that is; moved
// into the screen in any case, and made no larger than the screen.
QRect PlaceBox(QRect preferred, const QRect& keepVisible, const QRect& screen);

}  // namespace velmora::ui
