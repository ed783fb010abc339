#include "message_box.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSet>

namespace velmora::ui {

bool DeliberateKeys::Take(qint64 arrivedAt, quint64 stamp) {
  bool quiet = arrivedAt - lastArrival_ >= kQuietBeforeAnswerMs;
  if (stamp != 0 && lastStamp_ != 0) {
    quiet = quiet && stamp >= lastStamp_ && stamp - lastStamp_ >= kQuietBeforeAnswerMs;
  }
  lastArrival_ = arrivedAt;
  if (stamp != 0) lastStamp_ = stamp;
  return quiet;
}

namespace {

// Watches the keys of the message box and of the main window behind it while the message is
// shown: the main window's are dropped (the message is modal), the box's are dropped unless taken
// by DeliberateKeys; a release goes with its press.
class KeyGuard : public QObject {
 public:
  KeyGuard(QWidget& owner, QMessageBox& box) : owner_(owner), box_(box), keys_(Now()) {
    for (QWidget* widget : Watched()) widget->installEventFilter(this);
  }
  ~KeyGuard() override {
    for (QWidget* widget : Watched()) widget->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride && type != QEvent::InputMethod) {
      return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inBox = widget != nullptr && widget->window() == &box_;
    if (type == QEvent::ShortcutOverride || type == QEvent::InputMethod) return !inBox;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->isAutoRepeat()) return true;
    if (type == QEvent::KeyRelease) return !inBox || !taken_.remove(key->key());
    const bool take = keys_.Take(Now(), key->timestamp()) && inBox;
    if (take) taken_.insert(key->key());
    return !take;
  }

 private:
  static qint64 Now() {
    static QElapsedTimer clock = [] {
      QElapsedTimer started;
      started.start();
      return started;
    }();
    return clock.elapsed();
  }

  QList<QWidget*> Watched() const {
    QList<QWidget*> widgets = {&owner_};
    widgets += owner_.findChildren<QWidget*>();  // the box and its buttons among them
    return widgets;
  }

  QWidget& owner_;
  QMessageBox& box_;
  DeliberateKeys keys_;
  QSet<int> taken_;  // keys whose press was taken, until they are released
};

}  // namespace

void ShowMessage(QWidget& owner, const QString& message) {
  QMessageBox box(QMessageBox::Warning, QStringLiteral("Velmora"), message, QMessageBox::Ok,
                  &owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.setFont(owner.font());
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  const KeyGuard guard(owner, box);
  box.exec();
}

}  // namespace velmora::ui
