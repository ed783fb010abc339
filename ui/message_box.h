// The program's one message box: a warning over the main window with OK, shown until the operator
// answers it on purpose. Keys typed ahead for prompts that are no longer coming (a run stopped
// while the operator went on typing from the field book) must not answer it unread: it takes a
// key only once the keyboard has been quiet for a moment since it appeared.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace velmora::ui {

// Shows `message` over `owner` and returns once the operator has answered it: OK clicked, or a
// key pressed after a quiet moment.
void ShowMessage(QWidget& owner, const QString& message);

// How long the keyboard must have been quiet before a key may answer a message.
inline constexpr qint64 kQuietBeforeAnswerMs = 500;

// Tells a key pressed on purpose from one of a stream typed ahead. Each key is given with the
// moment it arrived (the program's clock, ms) and the moment the window system says it was
// pressed (its event's time stamp, ms, or 0 when there is none). A key is taken when the keyboard
// was quiet for kQuietBeforeAnswerMs before it by both clocks that are known: by arrival, since
// the message appeared and since the key before; by time stamp, since the key before. A stream
// that was held up and arrives in a burst is told by its time stamps.
class DeliberateKeys {
 public:
  explicit DeliberateKeys(qint64 shownAt) : lastArrival_(shownAt) {}
  bool Take(qint64 arrivedAt, quint64 stamp);

 private:
  qint64 lastArrival_;
  quint64 lastStamp_ = 0;
};

}  // namespace velmora::ui
