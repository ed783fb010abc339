#include "input_box.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <limits>
#include <memory>

#include "box_placement.h"

namespace velmora::ui {

namespace {

constexpr int kBoxWidth = 520;  // pixels; the prompts wrap inside it

// Room for a usual title bar and border while the window system has not said what the frame is:
// before the box is first shown, and on X11 until the window manager's frame has moved it.
constexpr QMargins kUsualFrame(4, 28, 4, 4);

}  // namespace

InputBox::InputBox(QWidget* owner, DialogGuard& guard)
    : QDialog(owner),
      owner_(owner),
      guard_(guard),
      label_(new QLabel(this)),
      value_(new QLabel(this)),
      entry_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("inputBox"));
  setFont(owner->font());
  label_->setWordWrap(true);
  label_->setBuddy(entry_);  // a screen reader says the prompt for the entry
  value_->setObjectName(QStringLiteral("confirmedValue"));
  value_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  value_->hide();
  // A pasted value is read whole: a longer text than the entry holds would be cut without a word.
  entry_->setMaxLength(std::numeric_limits<int>::max());
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // The prompts tell the operator to press the button by this name.
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  ok->setText(QStringLiteral("OK"));
  cancel->setText(QStringLiteral("Cancel"));
  QPushButton* abandon = buttons->addButton(tr("中止计算"), QDialogButtonBox::ActionRole);
  abandon->setObjectName(QStringLiteral("abandonButton"));
  abandon->setAutoDefault(false);
  abandon->setToolTip(abandonKeys().toString(QKeySequence::NativeText));
  connect(ok, &QPushButton::clicked, this, &InputBox::Ok);
  connect(cancel, &QPushButton::clicked, this, &InputBox::Cancel);
  connect(abandon, &QPushButton::clicked, this, &InputBox::Abandon);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label_);
  layout->addWidget(value_);
  layout->addWidget(entry_);
  layout->addWidget(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  label_->setFixedWidth(kBoxWidth);
}

InputBox::~InputBox() {
  guard_.Release(*this);
}

QKeySequence InputBox::abandonKeys() {
  return QKeySequence(Qt::ShiftModifier | Qt::Key_Escape);
}

QString InputBox::prompt() const {
  return label_->text();
}

QString InputBox::value() const {
  return value_->isHidden() ? QString() : value_->text();
}

void InputBox::Open() {
  show();
  raise();
  activateWindow();
  guard_.Hold(*this, *this);
}

QMargins InputBox::Frame() const {
  if (!isVisible()) return kUsualFrame;
  const QRect outer = frameGeometry(), inner = geometry();
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  // X11 reports no frame until the window manager's has first moved the box.
  return frame.isNull() ? kUsualFrame : frame;
}

void InputBox::Place() {
  const QScreen* screen = owner_->screen();
  if (screen == nullptr || keepVisible_.isNull()) return;
  const QRect available = screen->availableGeometry();
  const QMargins frame = Frame();
  placedFor_ = frame;
  adjustSize();
  const QPoint corner(frame.left(), frame.top());
  QRect wanted(QPoint(), size().grownBy(frame));
  if (isVisible()) {
    wanted.moveTopLeft(geometry().topLeft() - corner);  // a box that moves only when it must
  } else {
    wanted.moveCenter(owner_->frameGeometry().center());
  }
  const QRect placed = PlaceBox(wanted, keepVisible_, available);
  // The box itself is placed inside the frame: where the frame ends up then depends on no guess
  // of the window system's about it.
  if (!isVisible() || placed.topLeft() != wanted.topLeft()) {
    setGeometry(QRect(placed.topLeft() + corner, size()));
  }
}

void InputBox::moveEvent(QMoveEvent* event) {
  QDialog::moveEvent(event);
  // The window manager has framed the box: placed again by the real frame.
  if (isVisible() && Frame() != placedFor_) Place();
}

std::optional<QString> InputBox::Ask(const QString& prompt, const QString& value,
                                     const QRect& keepVisible) {
  label_->setText(prompt);
  value_->setText(value);
  value_->setVisible(!value.isEmpty());
  setAccessibleName(prompt);
  entry_->setAccessibleName(prompt);
  if (answers_.isEmpty() && entry_->text().isEmpty() && !proposed_.isEmpty()) {
    entry_->setText(proposed_);
    entry_->selectAll();
  }
  proposed_.clear();
  keepVisible_ = keepVisible;
  Place();
  if (!isVisible()) Open();
  // Whatever was clicked or tabbed to before, the next keys are the entry's.
  entry_->setFocus();
  emit promptShown(prompt);
  if (answers_.isEmpty()) {
    QEventLoop loop;
    waiting_ = &loop;
    loop.exec();
    waiting_ = nullptr;
  }
  // Nothing arrives when the program is being shut down under the run: the empty text then
  // ends the run like a cancelled prompt.
  return answers_.isEmpty() ? std::optional<QString>(QString()) : answers_.takeFirst();
}

void InputBox::Finish() {
  guard_.Release(*this);
  answers_.clear();
  EmptyEntry();
  hide();
}

void InputBox::EmptyEntry() {
  // setText starts the entry afresh, its undo history included: an earlier answer can never be
  // brought back into a later prompt. (clear() would be undoable.)
  entry_->setText(QString());
}

void InputBox::Answer(std::optional<QString> answer) {
  answers_.append(std::move(answer));
  EmptyEntry();
  if (waiting_ != nullptr) waiting_->quit();
}

void InputBox::Ok() {
  Answer(entry_->text());
}

void InputBox::Cancel() {
  Answer(QString());
}

void InputBox::Abandon() {
  Answer(std::nullopt);
}

void InputBox::keyPressEvent(QKeyEvent* event) {
  if (event->keyCombination() == abandonKeys()[0]) {
    Abandon();
  } else if (event->matches(QKeySequence::Cancel)) {
    Cancel();
  } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    Ok();  // a button that has the focus takes its own Enter first
  } else {
    QDialog::keyPressEvent(event);
  }
}

void InputBox::closeEvent(QCloseEvent* event) {
  event->ignore();
  Cancel();
}

void InputBox::OwnerKey(QKeyEvent& key) {
  // Handed on as typed, in order, to the box's focus widget (its entry, or the button the
  // operator tabbed to).
  const std::unique_ptr<QEvent> copy(key.clone());
  QWidget* target = focusWidget() != nullptr ? focusWidget() : entry_;
  QCoreApplication::sendEvent(target, copy.get());
}

bool InputBox::OwnKey(QKeyEvent&) {
  return false;
}

void InputBox::OwnerClosing() {
  // Asked once the close request has been answered, outside the guard.
  QMetaObject::invokeMethod(this, &InputBox::AskToAbandon, Qt::QueuedConnection);
}

void InputBox::AskToAbandon() {
  if (asking_ || !isVisible()) return;
  asking_ = true;
  QMessageBox question(QMessageBox::Question, QStringLiteral("Velmora"),
                       tr("计算尚未完成。中止本次计算，窗口恢复到计算之前？"),
                       QMessageBox::NoButton, this);
  question.setObjectName(QStringLiteral("abandonQuestion"));
  question.setWindowModality(Qt::ApplicationModal);
  QPushButton* abandon = question.addButton(tr("中止计算"), QMessageBox::DestructiveRole);
  QPushButton* goOn = question.addButton(tr("继续输入"), QMessageBox::RejectRole);
  // A key typed ahead for the prompt goes on with the run.
  question.setDefaultButton(goOn);
  question.setEscapeButton(goOn);
  question.exec();
  asking_ = false;
  if (question.clickedButton() == abandon && isVisible()) Abandon();
  entry_->setFocus(Qt::OtherFocusReason);
}

}  // namespace velmora::ui
