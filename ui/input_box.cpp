#include "input_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include "box_placement.h"

namespace velmora::ui {

namespace {

constexpr int kBoxWidth = 520;  // pixels; the prompts wrap inside it

}  // namespace

InputBox::InputBox(QWidget* owner)
    : QDialog(owner), owner_(owner), label_(new QLabel(this)), entry_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("inputBox"));
  setFont(owner->font());
  label_->setWordWrap(true);
  // A pasted value is read whole: a longer text than the entry holds would be cut without a word.
  entry_->setMaxLength(std::numeric_limits<int>::max());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The prompts tell the operator to press the button by this name.
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &InputBox::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &InputBox::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(entry_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  label_->setFixedWidth(kBoxWidth);
}

// A filter that is deleted is dropped by the objects it watched.
InputBox::~InputBox() = default;

QString InputBox::prompt() const {
  return label_->text();
}

void InputBox::GuardOwner(bool guard) {
  const auto apply = [this, guard](QWidget* widget) {
    if (widget == this || isAncestorOf(widget)) return;
    if (guard) {
      widget->installEventFilter(this);
    } else {
      widget->removeEventFilter(this);
    }
  };
  apply(owner_);
  for (QWidget* child : owner_->findChildren<QWidget*>()) apply(child);
}

void InputBox::Open() {
  show();
  entry_->setFocus();
  raise();
  activateWindow();
  GuardOwner(true);
}

void InputBox::Place(const QRect& keepVisible) {
  const QScreen* screen = owner_->screen();
  if (screen == nullptr) return;
  const QRect available = screen->availableGeometry();
  // The frame the window manager adds is known once the box has been shown; until then room is
  // left for a usual title bar and border.
  QMargins frame(4, 28, 4, 4);
  if (isVisible()) {
    const QRect outer = frameGeometry(), inner = geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  adjustSize();
  QRect wanted(QPoint(), size().grownBy(frame));
  if (isVisible()) {
    wanted.moveTopLeft(frameGeometry().topLeft());  // a box that moves only when it must
  } else {
    wanted.moveCenter(owner_->frameGeometry().center());
  }
  const QRect placed = PlaceBox(wanted, keepVisible, available);
  if (!isVisible() || placed.topLeft() != wanted.topLeft()) move(placed.topLeft());
}

QString InputBox::Ask(const QString& prompt, const QRect& keepVisible) {
  label_->setText(prompt);
  if (answers_.isEmpty() && entry_->text().isEmpty() && !proposed_.isEmpty()) {
    entry_->setText(proposed_);
    entry_->selectAll();
  }
  proposed_.clear();
  Place(keepVisible);
  if (!isVisible()) Open();
  emit promptShown(prompt);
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

void InputBox::Finish() {
  GuardOwner(false);
  answers_.clear();
  EmptyEntry();
  hide();
}

void InputBox::EmptyEntry() {
  // setText starts the entry afresh, its undo history included: an earlier answer can never be
  // brought back into a later prompt. (clear() would be undoable.)
  entry_->setText(QString());
}

void InputBox::Answer(const QString& text) {
  answers_.append(text);
  EmptyEntry();
  if (waiting_ != nullptr) waiting_->quit();
}

void InputBox::accept() {
  Answer(entry_->text());
}

void InputBox::reject() {
  Answer(QString());
}

bool InputBox::eventFilter(QObject* watched, QEvent* event) {
  if (!isVisible()) return false;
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
      // The close box of the main window waits for the run.
      if (watched == owner_) event->ignore();
      return watched == owner_;
    default:
      return false;
  }
}

}  // namespace velmora::ui
