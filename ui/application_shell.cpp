#include "application_shell.h"

#include <QAction>
#include <QMenu>

#include "about_box.h"
#include "angle_diagnostics.h"
#include "commands.h"
#include "computation_sheet.h"
#include "dialogs.h"
#include "figure_actions.h"
#include "sheet_actions.h"

namespace velmora::ui {

ApplicationShell::ApplicationShell()
    : screenDialogs_(std::make_unique<ScreenDialogs>(window_)), dialogs_(screenDialogs_.get()) {
  actions_ =
      new SheetActions(window_, [this](const QString& message) { dialogs_->ShowMessage(message); });
  connect(this, &ApplicationShell::runStarted, actions_, &SheetActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, actions_, &SheetActions::RunEnded);
  window_.AddFileActions(
      {actions_->copy(), actions_->print(), actions_->preview(), actions_->savePdf()});
  figures_ = new FigureActions(*this);
  // The prompts and messages of a run guard the window; 计算 and 结束 say so in the menu too.
  for (QAction* command : {window_.computeAction(), window_.endAction()}) {
    connect(this, &ApplicationShell::runStarted, command,
            [command] { command->setEnabled(false); });
    connect(this, &ApplicationShell::runEnded, command, [command] { command->setEnabled(true); });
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
      QStringLiteral("B（%1）可疑：标准化残差 τ = %2 > 临界值 %3（τ 检验，α0 = 5 %）")
          .arg(QString::number(angle), FixedNumber(tau, 2), FixedNumber(criticalValue, 3)));
}

void ApplicationShell::ShowAbout() {
  velmora::ui::ShowAbout(window_, AboutText(window_.fileMenu()->actions()));
}

void ApplicationShell::Compute() {
  RunWith(*this);
}

void ApplicationShell::RunWith(RunScreen& screen) {
  window_.BeginRun();
  emit runStarted();
  const RunRecord record = RunComputation(screen);
  // A complete run whose tau test names an angle shows which one to look at first.
  if (const auto& diagnostics = record.report.diagnostics; diagnostics && diagnostics->test) {
    if (const auto suspect = diagnostics->test->suspect) {
      ShowSuspectAngle(*suspect, diagnostics->test->tau[*suspect], kTauCritical);
    }
  }
  emit runEnded(record);
}

QString ApplicationShell::AskInput(const QString& prompt, Input input) {
  return dialogs_->AskInput(prompt, window_.RevealField(input));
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
