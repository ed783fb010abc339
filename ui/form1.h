// The main window: the fields that echo the inputs and show the results, the diagram of the
// figure, and the two commands Compute (Command1) and End (Command2).
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include "prompts.h"
#include "run_record.h"

class QLineEdit;

namespace velmora::ui {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from the control table, with real dialogs for the prompts. The fonts must
  // have been mapped first (InstallFontSubstitutes).
  explicit Form1(QWidget* parent = nullptr);

  // Makes the window no larger than the screen's free area, with room for the window manager's
  // frame; on a small screen the layout then scrolls. Call before the first show.
  void FitToScreen();

  // Replaces the prompt and message dialogs (tests script them).
  void SetPrompts(Prompts prompts);
  QString AskInput(const QString& prompt) const;
  // The run has asked its last prompt: the input box goes away.
  void FinishPrompting() const;
  void ShowFailure(const QString& message) const;

  // Replaces the whole text of a field, named as its control ("Text8", "Text7_3"). Fields are
  // only ever written, never read.
  void SetField(const QString& field, const QString& text);

 signals:
  // A run has begun; its prompts follow.
  void runStarted();
  // A run has ended, completed or stopped by a failure, with what it confirmed and computed.
  void runEnded(const velmora::ui::RunRecord& record);

 private:
  void BuildControls();
  void BuildDiagramLines();
  void SetTabOrder();

  QWidget* canvas_ = nullptr;  // the fixed layout, inside a scroll view
  QHash<QString, QLineEdit*> fields_;
  Prompts prompts_;
};

}  // namespace velmora::ui
