// How every coordinate and angle enters a run: asked, echoed into its field, confirmed, and
// asked again for as long as the operator answers 0.
#pragma once

#include <QString>

#include "input.h"
#include "typed_answer.h"

namespace velmora::ui {

class RunScreen;

// One confirmed input: its prompts, its field and its echo.
struct ConfirmedInput {
  QString first;               // asks for the value
  QString firstConfirmation;   // is the value right?
  QString correction;          // asks for the right value
  QString secondConfirmation;  // is the corrected value right?
  Input input;                 // whose field shows the echo
  QString echoPrefix;          // blanks in front of the value in the field
  // Xa, Xc and the angles show the corrected value while its confirmation is asked; Ya, Xb, Yb
  // and Yc show a single blank until it is answered.
  bool echoBeforeSecondConfirmation;
};

// A known coordinate, or an angle B(i); not the point name, which is asked unconfirmed.
ConfirmedInput Confirmed(Input input);

// Asks the name of the new point.
QString PointNamePrompt();

// True when a confirmation reply, as read (ReadAnswer), rejects the value: it reads as the number
// zero ("0", "0.0", " 0 ", "-0"). Any other reply, the empty one and words included, accepts.
bool AsksForCorrection(const QString& reply);

// Asks, echoes and confirms one input; returns the accepted text as read, which is also the text
// its field shows.
QString PromptConfirmed(RunScreen& screen, const ConfirmedInput& input);

// Asks the name of the new point, unconfirmed, and shows it in its field as typed.
QString AskPointName(RunScreen& screen);

}  // namespace velmora::ui
