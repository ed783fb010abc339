// The two commands of the main window: a run, and the end of the program.
#pragma once

#include "ended_run.h"

class QWidget;

namespace velmora::ui {

class RunScreen;

// Compute: asks Xa, Ya, Xb, Yb, Xc, Yc, the name of P and the angles b1 to b8, then
// adjusts and writes every result field the moment its text exists. Nothing is cleared first;
// a failure stops the run where it happens and tells the operator why. Returns what the run
// confirmed and computed, judged against the grade.
EndedRun RunComputation(RunScreen& screen, Grade grade);

// End: closes the window and ends the program.
void EndProgram(QWidget& window);

}  // namespace velmora::ui
