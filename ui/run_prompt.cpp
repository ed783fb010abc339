#include "run_prompt.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>
#include <memory>

namespace velmora::ui {

RunPrompt::RunPrompt(QWidget* owner) : QInputDialog(owner), owner_(owner) {
  setFont(owner->font());
  setInputMode(QInputDialog::TextInput);
  // The prompts tell the operator to press the button by this name.
  setOkButtonText(QStringLiteral("OK"));
  setCancelButtonText(QStringLiteral("Cancel"));
}

RunPrompt::~RunPrompt() {
  qApp->removeEventFilter(this);
}

void RunPrompt::Open() {
  show();
  if (entry_ == nullptr) entry_ = findChild<QLineEdit*>();
  entry_->setFocus();
  raise();
  activateWindow();
  qApp->installEventFilter(this);
}

QString RunPrompt::Ask(const QString& prompt) {
  setLabelText(prompt);
  ++promptsShown_;
  if (!isVisible()) Open();
  if (answers_.isEmpty()) {
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  // Nothing arrives when the program is being shut down under the run: the empty text then
  // ends the run like a cancelled prompt.
  return answers_.isEmpty() ? QString() : answers_.takeFirst();
}

void RunPrompt::Finish() {
  qApp->removeEventFilter(this);
  answers_.clear();
  if (entry_ != nullptr) entry_->clear();
  hide();
}

void RunPrompt::done(int result) {
  // The box stays open: the answer is queued for its prompt and the entry is emptied for the
  // next one, so keys typed after this Enter already belong to the next answer.
  answers_.append(result == QDialog::Accepted ? textValue() : QString());
  if (entry_ != nullptr) entry_->clear();
  if (waiting_ != nullptr) waiting_->quit();
}

bool RunPrompt::BelongsToBox(QObject* object) const {
  if (object == this || object == windowHandle()) return true;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget != nullptr && isAncestorOf(widget);
}

bool RunPrompt::eventFilter(QObject* watched, QEvent* event) {
  if (!isVisible() || BelongsToBox(watched)) return false;
  // Only what is meant for the main window is guarded; a Qt object of no window (a timer, the
  // application) goes its way.
  auto* widget = qobject_cast<QWidget*>(watched);
  auto* window = qobject_cast<QWindow*>(watched);
  const bool mainWindow = (widget != nullptr && widget->window() == owner_) ||
                          (window != nullptr && window == owner_->windowHandle());
  if (!mainWindow) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod: {
      // Handed on as typed, in order, to the box's focus widget (its entry, or the button the
      // operator tabbed to).
      const std::unique_ptr<QEvent> copy(event->clone());
      QWidget* target = focusWidget() != nullptr ? focusWidget() : entry_;
      QCoreApplication::sendEvent(target, copy.get());
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // A click on the main window brings the box back to the front with the focus.
      raise();
      activateWindow();
      return true;
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    case QEvent::Close:
      event->ignore();  // the close box of the main window waits for the run
      return true;
    default:
      return false;
  }
}

}  // namespace velmora::ui
