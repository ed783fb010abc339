// A scripted operator for the main window: answers the prompts from a list, records every prompt
// with what the fields showed at that moment, and collects the failure messages.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

#include "application_shell.h"
#include "dialogs.h"
#include "form1.h"

namespace velmora::ui::testing {

using FieldTexts = QMap<QString, QString>;  // field name -> text

// Every text field of the window with its text.
FieldTexts ReadFields(const Form1& window);

// The names of all text fields, from the control table.
QStringList FieldNames();

struct PromptSeen {
  QString prompt;
  QString value;      // the line under it: what it asks to confirm
  FieldTexts fields;  // as the window showed them while the prompt was open
};

class OperatorScript : public Dialogs {
 public:
  // Puts itself in place of the shell's dialogs. Replies are given in order; a prompt beyond the
  // script is recorded as unexpected and answered with the empty text.
  OperatorScript(ApplicationShell& shell, QStringList replies);
  ~OperatorScript() override;

  std::optional<QString> AskInput(const QString& prompt, const QString& value,
                                  const QRect& keepVisible) override;
  void FinishPrompting() override;
  void ShowMessage(const QString& message) override;

  QList<PromptSeen> seen;
  QStringList messages;
  int unexpectedPrompts = 0;
  // How often the run said it had asked its last prompt (once per run), and how many failure
  // messages came while the input box was still open.
  int promptingFinished = 0;
  int messagesWithPromptOpen = 0;
  // The prompt (counted from 0) at which the operator abandons the run; -1 for none.
  int abandonAt = -1;
  // Runs at every prompt before it is answered, while the run waits.
  std::function<void()> whilePrompting;
  // Runs at every message before it is answered.
  std::function<void()> onMessage;

  QStringList prompts() const;
  int repliesLeft() const { return static_cast<int>(replies_.size()); }

 private:
  ApplicationShell& shell_;
  QStringList replies_;
};

// Clicks Compute; returns when the run has ended.
void PressCompute(Form1& window);

// Replies that accept every value at its first confirmation (an empty reply, as OK on the empty
// entry): six coordinates, the point name and eight angles.
QStringList AcceptEach(const QStringList& coordinates, const QString& pointName,
                       const QStringList& angles);

// Replies for the coordinates and angles until the angle `lastAngle` (1..8) has been confirmed.
QStringList AcceptUntilAngle(const QStringList& coordinates, const QString& pointName,
                             const QStringList& angles, int lastAngle);

}  // namespace velmora::ui::testing
