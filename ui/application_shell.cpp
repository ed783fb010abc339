#include "application_shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "about_box.h"
#include "angle_diagnostics.h"
#include "captions.h"
#include "dialogs.h"
#include "input_box.h"
#include "run_computation.h"
#include "sheet_actions.h"
#include "sheet_text.h"

namespace velmora::ui {

ApplicationShell::ApplicationShell()
    : screenDialogs_(std::make_unique<ScreenDialogs>(window_)), dialogs_(screenDialogs_.get()) {
  actions_ =
      new SheetActions(window_, [this](const QString& message) { dialogs_->ShowMessage(message); });
  connect(this, &ApplicationShell::runStarted, actions_, &SheetActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, actions_, &SheetActions::RunEnded);
  window_.AddFileActions(
      {actions_->copy(), actions_->print(), actions_->preview(), actions_->savePdf()});
  // The prompts and messages of a run guard the window; 计算 and 结束 say so in the menu too.
  for (QAction* command : {window_.computeAction(), window_.endAction()}) {
    connect(this, &ApplicationShell::runStarted, command,
            [command] { command->setEnabled(false); });
    connect(this, &ApplicationShell::runEnded, command, [command] { command->setEnabled(true); });
  }
  connect(this, &ApplicationShell::runAbandoned, actions_, &SheetActions::RunAbandoned);
  for (QAction* command : {window_.computeAction(), window_.endAction()}) {
    connect(this, &ApplicationShell::runAbandoned, command,
            [command] { command->setEnabled(true); });
  }
  connect(&window_, &Form1::computeRequested, this, &ApplicationShell::Compute);
  connect(&window_, &Form1::endRequested, this, [this] { EndProgram(window_); });
  connect(&window_, &Form1::aboutRequested, this, &ApplicationShell::ShowAbout);
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::UseScreenDialogs() {
  dialogs_ = screenDialogs_.get();
}

void ApplicationShell::ShowSuspectAngle(int angle, double tau, double criticalValue) {
  // Numbers in the C locale's form whatever the operator's, as every text of the window.
  window_.MarkSuspectAngle(
      AngleInput(angle),
      QCoreApplication::translate("Window",
                                  "B（%1）可疑：标准化残差 τ = %2 > 临界值 %3（τ 检验，α0 = 5 %）")
          .arg(QString::number(angle), FixedNumber(tau, 2), FixedNumber(criticalValue, 3)));
}

void ApplicationShell::ShowAbout() {
  velmora::ui::ShowAbout(window_, AboutText(window_.fileMenu()->actions(),
                                            {{tr("中止计算"), InputBox::abandonKeys()}}));
}

void ApplicationShell::Compute() {
  const Form1::Shown before = window_.Showing();
  window_.BeginRun();
  emit runStarted();
  std::optional<EndedRun> ended;
  try {
    ended = RunComputation(*this);
  } catch (const RunAbandoned&) {
    dialogs_->FinishPrompting();
    window_.Restore(before);
    emit runAbandoned();
    return;
  }
  const EndedRun& record = *ended;
  // A complete run whose tau test names an angle shows which one to look at first.
  if (const auto& diagnostics = record.report.diagnostics; diagnostics && diagnostics->test) {
    if (const auto suspect = diagnostics->test->suspect) {
      ShowSuspectAngle(*suspect, diagnostics->test->tau[*suspect], kTauCritical);
    }
  }
  emit runEnded(record);
}

QString ApplicationShell::AskInput(const QString& prompt, Input input,
                                   const std::optional<QString>& confirming) {
  // The value a confirmation asks about, by its caption, in the box itself: on a desktop that
  // places the box over the field, the operator still sees it.
  const QString value =
      confirming ? CaptionOf(Field(input)) + QStringLiteral(" = ") + *confirming : QString();
  std::optional<QString> answer = dialogs_->AskInput(prompt, value, window_.RevealField(input));
  if (!answer) throw RunAbandoned{};
  return *answer;
}

void ApplicationShell::FinishPrompting() {
  dialogs_->FinishPrompting();
}

void ApplicationShell::SetField(const Field& field, const QString& text) {
  window_.SetField(field, text);
}

void ApplicationShell::ShowFailure(const QString& message) {
  // The window shows what the stopped run left untouched before the message is read.
  window_.MarkFieldsNotWritten();
  dialogs_->ShowMessage(message);
}

}  // namespace velmora::ui
