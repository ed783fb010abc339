// The input box of a run: a prompt, an entry, OK and Cancel. One box stays open from the first
// prompt of a run to its last, and only its text changes from prompt to prompt, so the keyboard
// focus never passes back through the main window between two prompts. An operator who types a
// whole field book page ahead, without waiting for each prompt, has every key land in the prompt
// it was typed for: each Enter or OK puts the entry in the queue of answers and empties it, and
// the keys after it already belong to the next answer.
#pragma once

#include <QDialog>
#include <QStringList>

class QEventLoop;
class QLabel;
class QLineEdit;

namespace velmora::ui {

class InputBox : public QDialog {
  Q_OBJECT

 public:
  // A box over `owner` (the main window), in its font; hidden until the first prompt.
  explicit InputBox(QWidget* owner);
  ~InputBox() override;

  // Shows `prompt` clear of `keepVisible` (screen coordinates) and returns the next answer: one
  // typed ahead, or else the next one the operator gives.
  QString Ask(const QString& prompt, const QRect& keepVisible);

  // The next prompt's entry holds `text`, selected, so that Enter keeps it and a key replaces it;
  // not when an answer or keys were typed ahead for that prompt.
  void Propose(const QString& text) { proposed_ = text; }

  // Ends the run's prompting: the box is hidden and answers typed ahead are dropped.
  void Finish();

  // True while a prompt waits for the operator, with no answer typed ahead for it.
  bool isWaiting() const { return waiting_ != nullptr; }
  QString prompt() const;
  QLineEdit* entry() const { return entry_; }

  // OK and Enter queue the entry, Cancel, Escape and the close box the empty text; the box stays.
  void accept() override;
  void reject() override;

 signals:
  // A prompt is on show; its answer may already be in the queue.
  void promptShown(const QString& prompt);

 protected:
  // While the box is open the main window takes no input: its clicks are dropped, and the keys
  // that reach it (in the moment before the window manager hands the focus to the box, or after
  // a click on the main window took it away) go to the box in the order they were typed.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Open();
  void GuardOwner(bool guard);
  void Place(const QRect& keepVisible);
  void Answer(const QString& text);
  void EmptyEntry();

  QWidget* owner_;
  QLabel* label_;
  QLineEdit* entry_;
  QStringList answers_;  // given before their prompt was shown, oldest first
  QEventLoop* waiting_ = nullptr;
  QString proposed_;  // for the next prompt only
};

}  // namespace velmora::ui
