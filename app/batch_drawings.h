// The batch mode's drawings: each figure drawn to scale as SVG, named as its sheet is.
#pragma once

#include <QDir>

#include "ended_run.h"

namespace velmora::app {

// Writes the run's drawing into the folder under the sheet's name with ".svg", or that name with
// " (2)", " (3)" ... when a file of that name exists; false with the path and why on failure.
bool WriteDrawing(const QDir& folder, const ui::EndedRun& record, QString* path, QString* error);

}  // namespace velmora::app
