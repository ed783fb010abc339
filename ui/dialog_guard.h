// While a dialog of the program is open over the main window (the run's input box or a message),
// the window takes no input of its own. One guard per window, on the window system's side of it
// (its QWindow), where every key, click and close request passes once, whichever widget would
// take it and whenever that widget was made; the dialog's own window passes it too, so the guard
// knows the last key typed into either.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtGlobal>

class QKeyEvent;
class QWidget;
class QWindow;

namespace velmora::ui {

// What the open dialog does with the input the guard hands it.
class GuardedDialog {
 public:
  // A key (press or release) that reached the main window; it goes no further.
  virtual void OwnerKey(QKeyEvent& key) = 0;
  // A key of the dialog's own window: true drops it.
  virtual bool OwnKey(QKeyEvent& key) = 0;
  // The main window's close box or Alt+F4; the window stays.
  virtual void OwnerClosing() = 0;

 protected:
  ~GuardedDialog() = default;
};

class DialogGuard : public QObject {
 public:
  explicit DialogGuard(QWidget& owner) : owner_(owner) {}

  // `dialog` is open over the window until Release; `handler` answers for it.
  void Hold(QWidget& dialog, GuardedDialog& handler);
  void Release(const QWidget& dialog);

  // The window system's time stamp of the last key pressed in the window or a dialog (ms; 0 for
  // none yet).
  quint64 lastKeyStamp() const { return lastKeyStamp_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Watch(QWindow* window);

  QWidget& owner_;
  QPointer<QWidget> dialog_;
  GuardedDialog* handler_ = nullptr;
  QList<QPointer<QWindow>> watched_;
  quint64 lastKeyStamp_ = 0;
};

}  // namespace velmora::ui
