// The modal dialogs of the program: the run's input box and the message box. The program uses
// the real ones (ScreenDialogs); tests put a script in their place.
#pragma once

#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

#include "input_box.h"

class QWidget;

namespace velmora::ui {

class DialogGuard;

// Thrown out of a run's prompt when the operator abandons the run there; the run's caller puts
// the window back as it was.
struct RunAbandoned {};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Shows the prompt, and `value` (what it asks to confirm, empty for none) on a line of its own,
  // with an empty entry, and returns the answer (Cancel, Escape and the close box give the empty
  // text; nothing when the operator abandons the run). The box keeps clear of `keepVisible`, in
  // screen coordinates.
  virtual std::optional<QString> AskInput(const QString& prompt, const QString& value,
                                          const QRect& keepVisible) = 0;
  // The next prompt's entry holds `text`, selected, unless an answer was typed ahead for it.
  virtual void ProposeAnswer(const QString& text) { (void)text; }
  // Called once when a run has asked its last prompt, before any message.
  virtual void FinishPrompting() = 0;
  // A modal message over the main window: a run's failure, or a file that could not be written.
  virtual void ShowMessage(const QString& message) = 0;
};

// One input box that stays open through a run and is kept for the window's life, so that a run
// leaves nothing behind that the next would add to; and the message box of ShowMessage. Both
// share the one guard of the window.
class ScreenDialogs : public Dialogs {
 public:
  explicit ScreenDialogs(QWidget& owner);
  ~ScreenDialogs() override;

  std::optional<QString> AskInput(const QString& prompt, const QString& value,
                                  const QRect& keepVisible) override;
  void ProposeAnswer(const QString& text) override;
  void FinishPrompting() override;
  void ShowMessage(const QString& message) override;

  InputBox& inputBox() const { return *box_; }

 private:
  QWidget& owner_;
  std::unique_ptr<DialogGuard> guard_;
  QPointer<InputBox> box_;  // a child of the owner
};

}  // namespace velmora::ui
