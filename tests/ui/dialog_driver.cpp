#include "dialog_driver.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "input_box.h"
#include "message_box.h"

namespace velmora::ui::testing {

namespace {

constexpr int kPollMs = 5;
const char* const kHandled = "velmoraAnswered";

}  // namespace

DialogDriver::DialogDriver(QList<DialogStep> steps, int watchdogMs) : steps_(std::move(steps)) {
  connect(&poll_, &QTimer::timeout, this, &DialogDriver::Poll);
  poll_.start(kPollMs);
  watchdog_.setSingleShot(true);
  connect(&watchdog_, &QTimer::timeout, this,
          [this] { GiveUp(QStringLiteral("watchdog: the run did not end in time")); });
  watchdog_.start(watchdogMs);
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<InputBox*>(top)) box_ = box;
  }
  if (box_ != nullptr) {
    connect(box_, &InputBox::promptShown, this, [this] { promptToAnswer_ = true; });
    promptToAnswer_ = box_->isWaiting();  // a prompt already waiting when the driver starts
  }
}

DialogDriver::~DialogDriver() = default;

void DialogDriver::Dismiss(QWidget* modal) {
  if (auto* input = qobject_cast<InputBox*>(modal)) {
    input->Cancel();
  } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  }
}

void DialogDriver::GiveUp(const QString& why) {
  problems << why;
  givingUp_ = true;
}

// The run's input box when it waits for an answer to a prompt not yet answered here, else the
// modal dialog open now (the failure message).
QWidget* DialogDriver::NextDialog() {
  if (box_ != nullptr && promptToAnswer_ && box_->isVisible() && box_->isWaiting()) {
    promptToAnswer_ = false;
    return box_;
  }
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal->property(kHandled).toBool()) return nullptr;
  modal->setProperty(kHandled, true);
  if (modal->windowModality() != Qt::ApplicationModal) {
    problems << QStringLiteral("dialog %1 is not application-modal").arg(answered);
  }
  return modal;
}

void DialogDriver::Poll() {
  QWidget* modal = NextDialog();
  if (modal == nullptr) return;
  if (!givingUp_ && answered >= steps_.size()) {
    GiveUp(QStringLiteral("unexpected dialog: ") + modal->metaObject()->className());
  }
  if (givingUp_) {
    Dismiss(modal);
    return;
  }
  Answer(modal, steps_[answered]);
  ++answered;
}

void DialogDriver::Answer(QWidget* modal, const DialogStep& step) {
  if (step.answer == DialogStep::Answer::Itself && qobject_cast<InputBox*>(modal) == nullptr) {
    if (step.whileOpen) step.whileOpen(modal);
    return;
  }
  if (step.answer == DialogStep::Answer::EnterOnMessage) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box == nullptr || !box->text().contains(step.expected)) {
      GiveUp(QStringLiteral("step %1: expected a message with \"%2\"")
                 .arg(answered)
                 .arg(step.expected));
      Dismiss(modal);
      return;
    }
    if (step.whileOpen) step.whileOpen(modal);
    // A message takes a key only once the keyboard has been quiet for a moment; the key goes
    // through its window, as the operator's does.
    QTimer::singleShot(kQuietBeforeAnswerMs + 50, box,
                       [box] { QTest::keyClick(box->windowHandle(), Qt::Key_Return); });
    return;
  }
  auto* input = qobject_cast<InputBox*>(modal);
  if (input == nullptr || (checkPrompts && input->prompt() != step.expected)) {
    GiveUp(QStringLiteral("step %1: expected the prompt \"%2\", saw \"%3\"")
               .arg(answered)
               .arg(step.expected, input != nullptr ? input->prompt() : QString()));
    Dismiss(modal);
    return;
  }
  QLineEdit* entry = input->entry();
  auto* buttons = input->findChild<QDialogButtonBox*>();
  const QString wanted = proposed.value(answered);
  if (entry == nullptr || entry->text() != wanted ||
      (!wanted.isEmpty() && entry->selectedText() != wanted)) {
    problems << (wanted.isEmpty()
                     ? QStringLiteral("step %1: the entry does not start empty").arg(answered)
                     : QStringLiteral("step %1: the entry does not start with '%2' selected")
                           .arg(answered)
                           .arg(wanted));
  }
  if (buttons == nullptr || buttons->button(QDialogButtonBox::Ok) == nullptr ||
      buttons->button(QDialogButtonBox::Ok)->text() != QStringLiteral("OK") ||
      buttons->button(QDialogButtonBox::Cancel) == nullptr) {
    problems << QStringLiteral("step %1: no OK and Cancel buttons").arg(answered);
  }
  if (step.whileOpen) step.whileOpen(modal);
  const auto click = [buttons](QDialogButtonBox::StandardButton which) {
    QPushButton* button = buttons->button(which);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
  };
  switch (step.answer) {
    case DialogStep::Answer::ClickOk:
      QTest::keyClicks(entry, step.typed);
      click(QDialogButtonBox::Ok);
      break;
    case DialogStep::Answer::ClickCancel:
      QTest::keyClicks(entry, step.typed);
      click(QDialogButtonBox::Cancel);
      break;
    case DialogStep::Answer::TabToOk:
      QTest::keyClicks(entry, step.typed);
      QTest::keyClick(input->windowHandle(), Qt::Key_Tab);
      if (input->focusWidget() != buttons->button(QDialogButtonBox::Ok)) {
        problems << QStringLiteral("step %1: Tab did not reach OK").arg(answered);
      }
      QTest::keyClick(input->windowHandle(), Qt::Key_Return);
      break;
    case DialogStep::Answer::IntoWindow:
      for (const QChar c : step.typed) QTest::keyClick(input->windowHandle(), c.toLatin1());
      QTest::keyClick(input->windowHandle(), Qt::Key_Return);
      break;
    case DialogStep::Answer::Abandon: {
      auto* abandon = input->findChild<QPushButton*>(QStringLiteral("abandonButton"));
      QTest::mouseClick(abandon, Qt::LeftButton, Qt::NoModifier, abandon->rect().center());
      break;
    }
    case DialogStep::Answer::ShiftEscape:
      QTest::keyClick(input->windowHandle(), Qt::Key_Escape, Qt::ShiftModifier);
      break;
    case DialogStep::Answer::Itself:
      break;
    case DialogStep::Answer::TypeAndEnter:
      QTest::keyClicks(entry, step.typed);
      QTest::keyClick(entry, Qt::Key_Return);
      break;
    case DialogStep::Answer::Escape:
      QTest::keyClick(entry, Qt::Key_Escape);
      break;
    case DialogStep::Answer::CloseBox:
      input->close();
      break;
    case DialogStep::Answer::EnterOnMessage:
      break;
  }
}

}  // namespace velmora::ui::testing
