// The input box of a run: a prompt, the value it asks to confirm, an entry, OK, Cancel and
// 中止计算. One box stays open from the first prompt of a run to its last, and only its text
// changes from prompt to prompt, so the keyboard focus never passes back through the main window
// between two prompts. An operator who types a whole field book page ahead, without waiting for
// each prompt, has every key land in the prompt it was typed for: each Enter or OK puts the entry
// in the queue of answers and empties it, and the keys after it already belong to the next answer.
#pragma once

#include <QDialog>
#include <QRect>
#include <QStringList>
#include <optional>

#include "dialog_guard.h"

class QEventLoop;
class QLabel;
class QLineEdit;

namespace velmora::ui {

class InputBox : public QDialog, private GuardedDialog {
  Q_OBJECT

 public:
  // A box over `owner` (the main window), in its font; hidden until the first prompt. `guard`
  // keeps the owner's input from it while the box is open.
  InputBox(QWidget* owner, DialogGuard& guard);
  ~InputBox() override;

  // Shows `prompt`, and `value` (what it asks to confirm; empty for none) on a line of its own
  // under it, clear of `keepVisible` (screen coordinates), and returns the next answer: one typed
  // ahead, or else the next one the operator gives. Nothing when the operator abandons the run.
  std::optional<QString> Ask(const QString& prompt, const QString& value, const QRect& keepVisible);

  // The next prompt's entry holds `text`, selected, so that Enter keeps it and a key replaces it;
  // not when an answer or keys were typed ahead for that prompt.
  void Propose(const QString& text) { proposed_ = text; }

  // Ends the run's prompting: the box is hidden and answers typed ahead are dropped.
  void Finish();

  // True while a prompt waits for the operator, with no answer typed ahead for it.
  bool isWaiting() const { return waiting_ != nullptr; }
  QString prompt() const;
  QString value() const;
  QLineEdit* entry() const { return entry_; }

  // The keys of the abandon command: named in the about box.
  static QKeySequence abandonKeys();

 public slots:
  // OK and Enter queue the entry; Cancel, Escape and the close box the empty text; the box stays.
  void Ok();
  void Cancel();
  // 中止计算 and Shift+Escape: the run is abandoned at this prompt.
  void Abandon();

 signals:
  // A prompt is on show; its answer may already be in the queue.
  void promptShown(const QString& prompt);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void OwnerKey(QKeyEvent& key) override;
  bool OwnKey(QKeyEvent& key) override;
  void OwnerClosing() override;
  void AskToAbandon();

  void Open();
  QMargins Frame() const;
  void Place();
  void Answer(std::optional<QString> answer);
  void EmptyEntry();

  QWidget* owner_;
  DialogGuard& guard_;
  QLabel* label_;
  QLabel* value_;
  QLineEdit* entry_;
  QList<std::optional<QString>> answers_;  // given before their prompt was shown, oldest first
  QEventLoop* waiting_ = nullptr;
  QRect keepVisible_;    // the field the prompt is about, on the screen
  QMargins placedFor_;   // the frame the box was last placed with
  bool asking_ = false;  // the question whether to abandon the run is open
  QString proposed_;     // for the next prompt only
};

}  // namespace velmora::ui
