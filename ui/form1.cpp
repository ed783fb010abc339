#include "form1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <cstring>
#include <limits>
#include <utility>

#include "caption_label.h"
#include "control_table.h"
#include "fonts.h"
#include "line_widget.h"

namespace velmora::ui {

namespace {

QColor ToColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect ToPixels(const Control& control) {
  return QRect(TwipsToPixels(control.left), TwipsToPixels(control.top),
               TwipsToPixels(control.width), TwipsToPixels(control.height));
}

QWidget* MakeLabel(QWidget* window, const Control& control) {
  auto* label = new CaptionLabel(QString::fromUtf8(control.caption), window);
  // Left and top, wrapped inside the box; no fill, so the window's green shows. The black of the
  // text comes from the window's palette.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

QWidget* MakeField(QWidget* window, const Control& control) {
  auto* field = new QLineEdit(window);  // black on white, from the window's palette
  field->setAccessibleName(FieldCaption(control.name));
  field->setMaxLength(std::numeric_limits<int>::max());  // an echo shows the whole answer
  return field;
}

QWidget* MakeButton(QWidget* window, const Control& control) {
  auto* button = new QPushButton(QString::fromUtf8(control.caption), window);
  // Not a default button: Enter in a field starts nothing.
  button->setAutoDefault(false);
  button->setDefault(false);
  // A flat face of the button colour with a raised edge, as drawn; the default style would
  // shade the colour into a pale gradient.
  button->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid; "
                     "border-color: white gray gray white; }"
                     "QPushButton:focus { border-color: white black black white; }"
                     "QPushButton:pressed { border-color: gray white white gray; }")
          .arg(ToColor(kButtonBackground).name()));
  button->setAccessibleName(QString::fromUtf8(control.caption));
  return button;
}

// The text of a field that the last run, which stopped, did not write.
const QColor kNotFromThisRun(128, 128, 128);

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmora"));
  setFont(MakeFont(kWindowFont));
  // Set once here for every control: black captions on the green, black text in white fields.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToColor(kWindowBackground));
  palette.setColor(QPalette::WindowText, Qt::black);
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  setAutoFillBackground(true);

  // The layout keeps its size in every window: on a screen smaller than the layout it scrolls
  // (scroll bars only then), in a larger window it stays in the middle of the green.
  const QSize client(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips));
  canvas_ = new QWidget;
  canvas_->setObjectName(QStringLiteral("layout"));
  canvas_->setFixedSize(client);
  auto* view = view_ = new QScrollArea(this);
  view->setFrameShape(QFrame::NoFrame);
  view->setFocusPolicy(Qt::NoFocus);  // Tab walks the fields only, and comes back to Text1
  view->setAlignment(Qt::AlignCenter);
  view->setWidget(canvas_);
  view->viewport()->setBackgroundRole(QPalette::Window);
  view->viewport()->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  resize(client);

  // The lines first, so that the captions lie on top of them.
  BuildDiagramLines();
  BuildControls();
  SetTabOrder();
  fields_.value(QStringLiteral("Text1"))->setFocus();
}

void Form1::BuildDiagramLines() {
  for (const DiagramLine& line : DiagramLines()) {
    auto* widget = new LineWidget(canvas_, QPoint(TwipsToPixels(line.x1), TwipsToPixels(line.y1)),
                                  QPoint(TwipsToPixels(line.x2), TwipsToPixels(line.y2)),
                                  ToColor(line.colour), kDiagramLineWidth);
    widget->setObjectName(QString::fromUtf8(line.name));
  }
}

void Form1::BuildControls() {
  // One QFont for each font of the table; a control in the window's own font inherits it.
  const QFont windowFont = font();
  QList<std::pair<FontSpec, QFont>> fonts;
  const auto fontFor = [&fonts](const FontSpec& style) {
    for (const auto& [known, made] : fonts) {
      if (known.pointSize == style.pointSize && std::strcmp(known.family, style.family) == 0)
        return made;
    }
    fonts.append({style, MakeFont(style)});
    return fonts.back().second;
  };
  for (const Control& control : Controls()) {
    QWidget* widget = nullptr;
    switch (control.kind) {
      case ControlKind::Label:
        widget = MakeLabel(canvas_, control);
        break;
      case ControlKind::Field:
        widget = MakeField(canvas_, control);
        fields_.insert(QString::fromUtf8(control.name), static_cast<QLineEdit*>(widget));
        break;
      case ControlKind::Button:
        widget = MakeButton(canvas_, control);
        break;
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    widget->setAccessibleDescription(widget->objectName());
    if (const QFont font = fontFor(control.font); font != windowFont) widget->setFont(font);
    widget->setGeometry(ToPixels(control));
  }
  connect(findChild<QPushButton*>(QStringLiteral("Command1")), &QPushButton::clicked, this,
          &Form1::computeRequested);
  connect(findChild<QPushButton*>(QStringLiteral("Command2")), &QPushButton::clicked, this,
          &Form1::endRequested);
}

void Form1::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name : TabOrder()) {
    auto* widget = findChild<QWidget*>(QString::fromUtf8(name));
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
}

void Form1::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The window manager's title bar and borders come on top of the window's own size; they are
  // known only once the window is shown, so room is left for a usual frame.
  const QSize frameAllowance(16, 48);
  const QRect available = screen->availableGeometry();
  const QSize room = available.size() - frameAllowance;
  const QSize layout = canvas_->size();
  QSize fitted = layout.boundedTo(room);
  // A scroll bar along one side takes room from the other; widen for it where the screen allows,
  // so that a window cut only in height does not scroll sideways too.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (fitted.height() < layout.height()) fitted.setWidth(qMin(room.width(), fitted.width() + bar));
  if (fitted.width() < layout.width()) fitted.setHeight(qMin(room.height(), fitted.height() + bar));
  resize(fitted);
  if (fitted != layout) move(available.topLeft());
}

void Form1::SetField(const QString& field, const QString& text) {
  QLineEdit* edit = fields_.value(field);
  Q_ASSERT_X(edit != nullptr, "SetField", "no field of that name");
  edit->setText(text);
  edit->setCursorPosition(0);  // show the start of a text wider than its field
  written_.insert(field);
  if (marked_.remove(field)) Mark(edit, false);
}

void Form1::BeginRun() {
  written_.clear();
}

void Form1::MarkFieldsNotWritten() {
  for (auto it = fields_.cbegin(); it != fields_.cend(); ++it) {
    if (written_.contains(it.key()) || marked_.contains(it.key())) continue;
    marked_.insert(it.key());
    Mark(it.value(), true);
  }
}

bool Form1::IsMarked(const QString& field) const {
  return marked_.contains(field);
}

void Form1::Mark(QLineEdit* field, bool marked) {
  // Only the colour of the text changes: nothing in the layout moves.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Text, marked ? kNotFromThisRun : QColor(Qt::black));
  field->setPalette(palette);
  field->setAccessibleDescription(
      marked ? QStringLiteral("%1：上次计算中止，此处不是它的结果，是更早的内容")
                   .arg(field->objectName())
             : field->objectName());
}

QRect Form1::RevealField(const QString& field) {
  QLineEdit* edit = fields_.value(field);
  if (edit == nullptr) return QRect();
  view_->ensureWidgetVisible(edit);
  return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
}

}  // namespace velmora::ui
