// The program's one message box: a warning over the main window with OK, shown until the operator
// answers it on purpose. Keys typed ahead for prompts that are no longer coming (a run stopped
// while the operator went on typing from the field book), or a key held down, must not answer it
// unread: it takes a key only once the keyboard has been quiet for a moment, and its OK button is
// disabled, visibly, until then.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace velmora::ui {

class DialogGuard;

// Shows `message` over `owner` and returns once the operator has answered it: OK clicked, or
// Enter or Escape pressed after a quiet moment. `guard` holds the owner's input meanwhile and
// knows the last key typed before the message.
void ShowMessage(QWidget& owner, DialogGuard& guard, const QString& message);

// How long the keyboard must have been quiet before a key may answer a message.
inline constexpr qint64 kQuietBeforeAnswerMs = 500;

// Tells a key pressed on purpose from one of a stream typed ahead or held down. Each key is given
// with the moment it arrived (the program's clock, ms) and the moment the window system says it
// was pressed (its event's time stamp, ms, or 0 when there is none). A press is taken when the
// keyboard was quiet for kQuietBeforeAnswerMs before it by both clocks that are known: by arrival,
// since the message appeared and since the key before; by time stamp, since the key before, the
// last one the prompts took included. A stream that was held up and arrives in a burst is told by
// its time stamps. A held key repeats as presses (X11 sends each as a release and a press with one
// time stamp, which Qt marks as a repeat only at times): never taken, they keep the keyboard busy.
class DeliberateKeys {
 public:
  DeliberateKeys(qint64 shownAt, quint64 lastKeyStamp);
  bool Press(int key, qint64 arrivedAt, quint64 stamp, bool autoRepeat);
  void Release(int key, quint64 stamp);
  // When the keyboard will have been quiet long enough, by the program's clock.
  qint64 quietFrom() const { return lastArrival_ + kQuietBeforeAnswerMs; }

 private:
  qint64 lastArrival_;
  quint64 lastStamp_;
  int releasedKey_ = 0;
  quint64 releasedAt_ = 0;
};

}  // namespace velmora::ui
