// The batch mode: every figure of a file computed as the window computes it, without a display,
// one results row per figure row, streamed so that the file's length costs no memory.
#pragma once

#include <cstdio>

#include "command_line.h"

namespace velmora::app {

// Runs the batch and returns its exit status: 0 every figure computed, 1 some row failed or was
// no figure, 2 a file that could not be read or written. Rows that are no figure and files that
// fail are told on `errors`. With sheets, expects a QGuiApplication; else a QCoreApplication.
int RunBatch(const BatchOptions& options, std::FILE* errors);

}  // namespace velmora::app
