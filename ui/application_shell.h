// The program put together: the main window, the dialogs a run asks through, the run itself and
// the computation sheet's actions. The window only shows and announces its two commands; the
// shell answers them.
#pragma once

#include <QObject>
#include <memory>

#include "form1.h"
#include "run_record.h"
#include "run_screen.h"

namespace velmora::ui {

class Dialogs;
class ScreenDialogs;
class FigureActions;
class SheetActions;

class ApplicationShell : public QObject, private RunScreen {
  Q_OBJECT

 public:
  // The window with the real dialogs. The fonts must have been mapped first.
  ApplicationShell();
  ~ApplicationShell() override;

  Form1& window() { return window_; }
  SheetActions& sheetActions() const { return *actions_; }
  ScreenDialogs& screenDialogs() const { return *screenDialogs_; }

  // Puts other dialogs in place of the real ones (tests script them); they must outlive the
  // shell's use of them. UseScreenDialogs puts the real ones back.
  void UseDialogs(Dialogs& dialogs) { dialogs_ = &dialogs; }
  void UseScreenDialogs();

  // A complete run's tau test named `angle` (1..8) as suspect: its standardized residual `tau`
  // exceeds `criticalValue`. Marks the angle's field with what the test found; the next run
  // takes the mark off as it starts.
  void ShowSuspectAngle(int angle, double tau, double criticalValue);

  // A run as 计算 starts it, with `screen` between the run and the window: it answers the prompts
  // or hands them on to the shell's own screen.
  void RunWith(RunScreen& screen);
  RunScreen& screen() { return *this; }
  Dialogs& dialogs() const { return *dialogs_; }

 signals:
  // A run has begun; its prompts follow.
  void runStarted();
  // A run has ended, completed or stopped by a failure, with what it confirmed and computed.
  void runEnded(const velmora::ui::RunRecord& record);

 private:
  void Compute();
  void ShowAbout();

  QString AskInput(const QString& prompt, Input input) override;
  void FinishPrompting() override;
  void SetField(const Field& field, const QString& text) override;
  void ShowFailure(const QString& message) override;

  Form1 window_;
  std::unique_ptr<ScreenDialogs> screenDialogs_;
  Dialogs* dialogs_;
  SheetActions* actions_;   // a child of the window
  FigureActions* figures_;  // a child of the window
};

}  // namespace velmora::ui
