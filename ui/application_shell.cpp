#include "application_shell.h"

#include "commands.h"
#include "dialogs.h"
#include "sheet_actions.h"

namespace velmora::ui {

ApplicationShell::ApplicationShell()
    : screenDialogs_(std::make_unique<ScreenDialogs>(window_)), dialogs_(screenDialogs_.get()) {
  actions_ =
      new SheetActions(window_, [this](const QString& message) { dialogs_->ShowMessage(message); });
  connect(this, &ApplicationShell::runStarted, actions_, &SheetActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, actions_, &SheetActions::RunEnded);
  connect(&window_, &Form1::computeRequested, this, &ApplicationShell::Compute);
  connect(&window_, &Form1::endRequested, this, [this] { EndProgram(window_); });
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::UseScreenDialogs() {
  dialogs_ = screenDialogs_.get();
}

void ApplicationShell::Compute() {
  window_.BeginRun();
  emit runStarted();
  const RunRecord record = RunComputation(*this);
  emit runEnded(record);
}

QString ApplicationShell::AskInput(const QString& prompt, const QString& field) {
  return dialogs_->AskInput(prompt, window_.RevealField(field));
}

void ApplicationShell::FinishPrompting() {
  dialogs_->FinishPrompting();
}

void ApplicationShell::SetField(const QString& field, const QString& text) {
  window_.SetField(field, text);
}

void ApplicationShell::ShowFailure(const QString& message) {
  // The window shows what the stopped run left untouched before the message is read.
  window_.MarkFieldsNotWritten();
  dialogs_->ShowMessage(message);
}

}  // namespace velmora::ui
