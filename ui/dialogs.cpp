/*
 * Hands the Dialogs calls to one InputBox made with the window and kept for its life, and shows
 * messages through message_box.h's ShowMessage, both under the one DialogGuard.
 */
#include "dialogs.h"

#include "dialog_guard.h"
#include "message_box.h"

namespace velmora::ui {

// guard_ is declared before box_, so it already exists when the box is handed it.
ScreenDialogs::ScreenDialogs(QWidget& owner)
    : owner_(owner),
      guard_(std::make_unique<DialogGuard>(owner)),
      box_(new InputBox(&owner, *guard_)) {}

ScreenDialogs::~ScreenDialogs() {
  delete box_;  // before the guard it uses
}

std::optional<QString> ScreenDialogs::AskInput(const QString& prompt, const QString& value,
                                               const QRect& keepVisible) {
  return box_->Ask(prompt, value, keepVisible);
}

void ScreenDialogs::ProposeAnswer(const QString& text) {
  box_->Propose(text);
}

void ScreenDialogs::FinishPrompting() {
  box_->Finish();
}

void ScreenDialogs::ShowMessage(const QString& message) {
  // Qualified so that it calls the free function of message_box.h rather than this member again.
  velmora::ui::ShowMessage(owner_, *guard_, message);
}

}  // namespace velmora::ui
