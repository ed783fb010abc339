// What a run needs of the operator's screen, and nothing more: a prompt that returns the answer,
// the fields its echoes and results are written into, and a message when it stops.
#pragma once

#include <QString>
#include <optional>

#include "input.h"

namespace velmora::ui {

class RunScreen {
 public:
  // Shows a modal prompt about `input` (whose echo it asks about), with `confirming`, the value a
  // confirmation asks about, beside it, and returns the answer: the entry's text on OK or Enter,
  // the empty text on Cancel, Escape or the close box.
  virtual QString AskInput(const QString& prompt, Input input,
                           const std::optional<QString>& confirming) = 0;
  // The run has asked its last prompt: the input box goes, and answers typed ahead go with it.
  virtual void FinishPrompting() = 0;
  // Replaces the whole text of a field.
  virtual void SetField(const Field& field, const QString& text) = 0;
  // Tells the operator that the run stopped, and why; called after FinishPrompting.
  virtual void ShowFailure(const QString& message) = 0;

 protected:
  ~RunScreen() = default;
};

}  // namespace velmora::ui
