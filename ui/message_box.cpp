#include "message_box.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <algorithm>

#include "dialog_guard.h"

namespace velmora::ui {

DeliberateKeys::DeliberateKeys(qint64 shownAt, quint64 lastKeyStamp)
    : lastArrival_(shownAt), lastStamp_(lastKeyStamp) {}

bool DeliberateKeys::Press(int key, qint64 arrivedAt, quint64 stamp, bool autoRepeat) {
  const bool repeat = autoRepeat || (stamp != 0 && key == releasedKey_ && stamp == releasedAt_);
  bool quiet = !repeat && arrivedAt - lastArrival_ >= kQuietBeforeAnswerMs;
  if (stamp != 0 && lastStamp_ != 0) {
    quiet = quiet && stamp >= lastStamp_ && stamp - lastStamp_ >= kQuietBeforeAnswerMs;
  }
  lastArrival_ = arrivedAt;
  if (stamp != 0) lastStamp_ = stamp;
  return quiet;
}

void DeliberateKeys::Release(int key, quint64 stamp) {
  releasedKey_ = key;
  releasedAt_ = stamp;
}

namespace {

qint64 Now() {
  static QElapsedTimer clock = [] {
    QElapsedTimer started;
    started.start();
    return started;
  }();
  return clock.elapsed();
}

// The keys of the message box and of the main window behind it while the message is shown: the
// main window's are dropped (the message is modal), the box's too: Enter, Escape or the space bar
// that DeliberateKeys takes presses OK. OK is enabled only while a key would be taken.
class MessageKeys : public GuardedDialog {
 public:
  MessageKeys(QMessageBox& box, quint64 lastKeyStamp)
      : box_(box),
        ok_(*static_cast<QPushButton*>(box.button(QMessageBox::Ok))),
        keys_(Now(), lastKeyStamp) {
    quiet_.setSingleShot(true);
    QObject::connect(&quiet_, &QTimer::timeout, &box_, [this] { Enable(true); });
    Refused();
  }

  void OwnerKey(QKeyEvent& key) override { Judge(key, false); }
  bool OwnKey(QKeyEvent& key) override {
    Judge(key, true);
    return true;
  }
  void OwnerClosing() override {}

 private:
  void Judge(const QKeyEvent& key, bool inBox) {
    if (key.type() == QEvent::KeyRelease) {
      keys_.Release(key.key(), key.timestamp());
      return;
    }
    const bool take = keys_.Press(key.key(), Now(), key.timestamp(), key.isAutoRepeat()) && inBox;
    if (!take) {
      Refused();
      return;
    }
    Enable(true);
    // OK answers a key on purpose itself: it had no focus while it was disabled, and where the
    // focus went then is the style's business.
    static const QSet<int> answering{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};
    if (answering.contains(key.key())) ok_.click();
  }

  void Refused() {
    Enable(false);
    quiet_.start(static_cast<int>(std::max<qint64>(0, keys_.quietFrom() - Now())));
  }

  void Enable(bool enable) {
    if (ok_.isEnabled() == enable) return;
    ok_.setEnabled(enable);
    if (enable) ok_.setFocus();
  }

  QMessageBox& box_;
  QPushButton& ok_;
  DeliberateKeys keys_;
  QTimer quiet_;  // enables OK once the keyboard has been quiet long enough
};

}  // namespace

void ShowMessage(QWidget& owner, DialogGuard& guard, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::Ok,
                  &owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.setFont(owner.font());
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  MessageKeys keys(box, guard.lastKeyStamp());
  guard.Hold(box, keys);
  box.exec();
  guard.Release(box);
}

}  // namespace velmora::ui
