// The status bar draws its message on one line and cuts it at the bar's edge (or at the grade
// shown on its right); a message cut so is given whole as the bar's tooltip and accessible
// description, so that every message can be read in full.
#pragma once

#include <QString>

class QStatusBar;

namespace velmora::ui {

// Keeps the tooltip of `bar` so, as its message and its width change.
void ShowCutStatusInTooltip(QStatusBar& bar);

// The width the bar has for its message, in pixels.
int StatusMessageWidth(const QStatusBar& bar);

}  // namespace velmora::ui
