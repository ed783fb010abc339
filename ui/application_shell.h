// The program put together: the main window, the dialogs a run asks through, the run itself and
// the computation sheet's actions. The window only shows and announces its two commands; the
// shell answers them.
#pragma once

#include <QObject>
#include <memory>
#include <optional>

#include "ended_run.h"
#include "form1.h"
#include "grade.h"
#include "run_screen.h"

namespace velmora::ui {

class Dialogs;
class GradeChoice;
class ScreenDialogs;
class FigureActions;
class SheetActions;

class ApplicationShell : public QObject, private RunScreen {
  Q_OBJECT

 public:
  // The window with the real dialogs, judging against `sessionGrade` when given, otherwise the
  // grade the settings keep. The fonts must have been mapped first.
  explicit ApplicationShell(std::optional<Grade> sessionGrade = std::nullopt);
  ~ApplicationShell() override;

  Form1& window() { return window_; }
  SheetActions& sheetActions() const { return *actions_; }
  ScreenDialogs& screenDialogs() const { return *screenDialogs_; }
  GradeChoice& gradeChoice() const { return *grade_; }

  // Puts other dialogs in place of the real ones (tests script them); they must outlive the
  // shell's use of them. UseScreenDialogs puts the real ones back.
  void UseDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
  void UseScreenDialogs();

  // A complete run's tau test named `angle` (1..8) as suspect: its standardized residual `tau`
  // exceeds `criticalValue`, and the single error that explains its correction is
  // `estimatedError` seconds when known. Marks the angle's field with what the test found; the
  // next run takes the mark off as it starts.
  void ShowSuspectAngle(int angle, double tau, double criticalValue,
                        std::optional<double> estimatedError = std::nullopt);

  // A run as 计算 starts it, with `screen` between the run and the window: it answers the prompts
  // or hands them on to the shell's own screen.
  void RunWith(RunScreen& screen);
  RunScreen& screen() { return *this; }
  Dialogs& dialogs() const { return *dialogs_; }

 signals:
  // A run has begun; its prompts follow.
  void runStarted();
  // A run has ended, completed or stopped by a failure, with what it confirmed and computed.
  void runEnded(const velmora::ui::EndedRun& record);
  // The operator abandoned the run at a prompt: the window shows again what it showed before.
  void runAbandoned();

 private:
  void Compute();
  void ShowAbout();
  void Rejudge(Grade grade);

  QString AskInput(const QString& prompt, Input input,
                   const std::optional<QString>& confirming) override;
  void FinishPrompting() override;
  void SetField(const Field& field, const QString& text) override;
  void ShowFailure(const QString& message) override;

  Form1 window_;
  std::unique_ptr<ScreenDialogs> screenDialogs_;
  Dialogs* dialogs_;
  SheetActions* actions_;   // a child of the window
  GradeChoice* grade_;      // a child of the window
  FigureActions* figures_;  // a child of the window
};

}  // namespace velmora::ui
