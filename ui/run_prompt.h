// The input box of a run. One box stays open from the first prompt of a run to its last, and
// only its text changes from prompt to prompt, so the keyboard focus never passes back through
// the main window between two prompts. An operator who types a whole field book page ahead,
// without waiting for each prompt, has every key land in the prompt it was typed for: each
// Enter or OK takes the entry as the answer to the next prompt in order, and the keys after it
// are already the next answer's.
#pragma once

#include <QInputDialog>
#include <QStringList>

class QEventLoop;
class QLineEdit;

namespace velmora::ui {

class RunPrompt : public QInputDialog {
  Q_OBJECT

 public:
  // A box over `owner` (the main window), in its font; hidden until the first prompt.
  explicit RunPrompt(QWidget* owner);
  ~RunPrompt() override;

  // Shows `prompt` and returns the next answer: one typed ahead, or else the next one the
  // operator gives. OK and Enter give the entry, Cancel, Escape and the close box the empty text.
  QString Ask(const QString& prompt);

  // Ends the run's prompting: the box is hidden and answers typed ahead are dropped.
  void Finish();

  // How many prompts this box has shown, and whether it is waiting for an answer now; the
  // interface tests watch these to answer each prompt once.
  int promptsShown() const { return promptsShown_; }
  bool waitingForAnswer() const { return waiting_ != nullptr; }

  QLineEdit* entry() const { return entry_; }

  void done(int result) override;

 protected:
  // While the box is open the main window takes no input: its clicks are dropped, and the keys
  // that reach it (in the moment before the window manager hands the focus to the box, or after
  // a click on the main window took it away) go to the box in the order they were typed.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool BelongsToBox(QObject* object) const;
  void Open();

  QWidget* owner_;
  QLineEdit* entry_ = nullptr;
  QStringList answers_;  // given before their prompt was shown, oldest first
  QEventLoop* waiting_ = nullptr;
  int promptsShown_ = 0;
};

}  // namespace velmora::ui
