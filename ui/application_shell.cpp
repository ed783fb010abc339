#include "application_shell.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>

#include "about_box.h"
#include "angle_diagnostics.h"
#include "captions.h"
#include "dialogs.h"
#include "drawing_actions.h"
#include "figure_actions.h"
#include "grade_choice.h"
#include "input_box.h"
#include "run_computation.h"
#include "sheet_actions.h"
#include "sheet_text.h"

namespace velmora::ui {

ApplicationShell::ApplicationShell(std::optional<Grade> sessionGrade)
    : screenDialogs_(std::make_unique<ScreenDialogs>(window_)), dialogs_(screenDialogs_.get()) {
  actions_ =
      new SheetActions(window_, [this](const QString& message) { dialogs_->ShowMessage(message); });
  connect(this, &ApplicationShell::runStarted, actions_, &SheetActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, actions_, &SheetActions::RunEnded);
  window_.AddFileActions(
      {actions_->copy(), actions_->print(), actions_->preview(), actions_->savePdf()});
  grade_ = new GradeChoice(window_, sessionGrade);
  connect(grade_, &GradeChoice::gradeChanged, this, &ApplicationShell::Rejudge);
  connect(grade_, &GradeChoice::gradeNotKept, this, [this](const QString& file) {
    dialogs_->ShowMessage(tr("限差等级无法保存到设置文件，只在本次使用中有效。\n\n%1")
                              .arg(QDir::toNativeSeparators(file)));
  });
  figures_ = new FigureActions({window_, [this]() -> Dialogs& { return *dialogs_; }, screen(),
                                [this](RunScreen& screen) { RunWith(screen); }});
  connect(this, &ApplicationShell::runStarted, figures_, &FigureActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, figures_, &FigureActions::RunEnded);
  connect(this, &ApplicationShell::runAbandoned, figures_, &FigureActions::ShowAvailability);
  auto* drawings = new DrawingActions(
      window_, [this]() -> Dialogs& { return *dialogs_; }, this);
  connect(this, &ApplicationShell::runStarted, drawings, &DrawingActions::RunStarted);
  connect(this, &ApplicationShell::runEnded, drawings, &DrawingActions::RunEnded);
  connect(this, &ApplicationShell::runAbandoned, drawings, &DrawingActions::RunAbandoned);
  // The prompts and messages of a run guard the window; 计算, 结束 and the grade say so in the
  // menu too.
  for (QAction* command :
       {window_.computeAction(), window_.endAction(), grade_->menu()->menuAction()}) {
    connect(this, &ApplicationShell::runStarted, command,
            [command] { command->setEnabled(false); });
    connect(this, &ApplicationShell::runEnded, command, [command] { command->setEnabled(true); });
    connect(this, &ApplicationShell::runAbandoned, command,
            [command] { command->setEnabled(true); });
  }
  connect(this, &ApplicationShell::runAbandoned, actions_, &SheetActions::RunAbandoned);
  connect(&window_, &Form1::computeRequested, this, &ApplicationShell::Compute);
  connect(&window_, &Form1::endRequested, this, [this] { EndProgram(window_); });
  connect(&window_, &Form1::aboutRequested, this, &ApplicationShell::ShowAbout);
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::UseScreenDialogs() {
  dialogs_ = screenDialogs_.get();
}

void ApplicationShell::ShowSuspectAngle(int angle, double tau, double criticalValue,
                                        std::optional<double> estimatedError) {
  // Numbers in the C locale's form whatever the operator's, as every text of the window.
  window_.MarkSuspectAngle(
      AngleInput(angle),
      QCoreApplication::translate("Window",
                                  "B（%1）可疑：标准化残差 τ = %2 > 临界值 %3（τ 检验，α0 = 5 %）")
              .arg(QString::number(angle), FixedNumber(tau, 2), FixedNumber(criticalValue, 3)) +
          (estimatedError ? EstimatedErrorText(*estimatedError) : QString()));
}

void ApplicationShell::Rejudge(Grade grade) {
  // The judging is pure: the last run is judged anew, in the window, the sheet and the copy.
  if (!actions_->record()) return;
  EndedRun record = *actions_->record();
  JudgeAgainst(record, grade);
  ShowJudgement(window_, record);
  actions_->RunEnded(record);
}

void ApplicationShell::ShowAbout() {
  velmora::ui::ShowAbout(window_, AboutText(window_.fileMenu()->actions(),
                                            {{tr("中止计算"), InputBox::abandonKeys()}}));
}

void ApplicationShell::Compute() {
  RunWith(*this);
}

void ApplicationShell::RunWith(RunScreen& screen) {
  const Form1::Shown before = window_.Showing();
  window_.BeginRun();
  emit runStarted();
  std::optional<EndedRun> ended;
  try {
    ended = RunComputation(screen, grade_->grade());
  } catch (const RunAbandoned&) {
    dialogs_->FinishPrompting();
    window_.Restore(before);
    emit runAbandoned();
    return;
  }
  const EndedRun& record = *ended;
  // A complete run whose tau test names an angle shows which one to look at first; a figure
  // that cannot be right has no one angle to name.
  const RunReport& report = record.report;
  if (record.judgement.tau == TauOutcome::Suspect) {
    const int suspect = *report.diagnostics->test->suspect;
    ShowSuspectAngle(suspect, report.diagnostics->test->tau[suspect], kTauCritical,
                     report.diagnostics->estimatedError
                         ? std::optional((*report.diagnostics->estimatedError)[suspect])
                         : std::nullopt);
  }
  ShowJudgement(window_, record);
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
