// Drives the real dialogs of a run as an operator would: waits for each prompt of the run's input
// box and for each modal message, checks that it is the one expected, and answers it with keys. A
// watchdog, or any unexpected dialog, turns the driver into one that dismisses everything, so a
// test fails instead of hanging.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace velmora::ui {
class InputBox;
}

namespace velmora::ui::testing {

struct DialogStep {
  enum class Answer {
    TypeAndEnter,    // input box: type the text, press Enter
    Escape,          // input box: press Escape
    CloseBox,        // input box: close it as the window's close box does
    ClickOk,         // input box: type the text, click OK with the mouse
    ClickCancel,     // input box: type the text, click Cancel with the mouse
    TabToOk,         // input box: type the text, Tab to OK, press Enter there
    IntoWindow,      // input box: the text and Enter as keys to its window, wherever the focus is
    Abandon,         // input box: click 中止计算
    ShiftEscape,     // input box: press Shift+Escape
    Itself,          // any: whileOpen answers it
    EnterOnMessage,  // message box: press Enter
  };
  QString expected;  // the prompt text, or a part of the message
  Answer answer = Answer::TypeAndEnter;
  QString typed;
  std::function<void(QWidget* dialog)> whileOpen;  // extra checks while the dialog is open
};

class DialogDriver : public QObject {
  Q_OBJECT

 public:
  explicit DialogDriver(QList<DialogStep> steps, int watchdogMs = 30000);
  ~DialogDriver() override;

  // The text each step's entry starts with, selected (a value proposed); empty where none is.
  QStringList proposed;
  QStringList problems;  // every deviation seen; empty when all went as scripted
  int answered = 0;
  bool checkPrompts = true;  // false: any prompt of the input box is the one expected
  bool finished() const { return answered == steps_.size(); }

 private:
  QWidget* NextDialog();
  void Poll();
  void Answer(QWidget* dialog, const DialogStep& step);
  void GiveUp(const QString& why);
  void Dismiss(QWidget* modal);

  QList<DialogStep> steps_;
  QTimer poll_;
  QTimer watchdog_;
  bool givingUp_ = false;
  QPointer<InputBox> box_;  // the run's input box, followed through its promptShown
  bool promptToAnswer_ = false;
};

}  // namespace velmora::ui::testing
