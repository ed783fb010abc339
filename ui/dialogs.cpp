#include "dialogs.h"

#include "input_box.h"
#include "message_box.h"

namespace velmora::ui {

ScreenDialogs::ScreenDialogs(QWidget& owner) : owner_(owner), box_(new InputBox(&owner)) {}

ScreenDialogs::~ScreenDialogs() = default;

QString ScreenDialogs::AskInput(const QString& prompt, const QRect& keepVisible) {
  return box_->Ask(prompt, keepVisible);
}

void ScreenDialogs::ProposeAnswer(const QString& text) {
  box_->Propose(text);
}

void ScreenDialogs::FinishPrompting() {
  box_->Finish();
}

void ScreenDialogs::ShowMessage(const QString& message) {
  velmora::ui::ShowMessage(owner_, message);
}

}  // namespace velmora::ui
