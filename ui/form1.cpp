#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>
#include <cstring>
#include <limits>
#include <utility>

#include "caption_label.h"
#include "captions.h"
#include "control_table.h"
#include "field_edit.h"
#include "fonts.h"
#include "line_widget.h"
#include "qt_language.h"
#include "status_tip.h"

namespace velmora::ui {

namespace {

QColor ToColor(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QRect ToPixels(const Control& control) {
  const Box box = BoxOf(control, SpeaksEnglish());
  return QRect(TwipsToPixels(box.left), TwipsToPixels(box.top), TwipsToPixels(box.width),
               TwipsToPixels(box.height));
}

QWidget* MakeLabel(QWidget* window, const Control& control) {
  auto* label = new CaptionLabel(LayoutCaption(control), window);
  // Left and top, wrapped inside the box; no fill, so the window's green shows. The black of the
  // text comes from the window's palette.
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setWordWrap(true);
  return label;
}

FieldEdit* MakeField(QWidget* window, const Control& control, const QFont& font) {
  auto* field = new FieldEdit(font, window);  // black on white, from the window's palette
  const Field& shows = std::get<Field>(control.key);
  field->setAccessibleName(CaptionOf(shows));
  field->setMaxLength(std::numeric_limits<int>::max());  // an echo shows the whole answer
  // A result is only shown, never read back: typing cannot change it, selecting and copying can.
  field->setReadOnly(std::holds_alternative<Quantity>(shows));
  return field;
}

QWidget* MakeButton(QWidget* window, const Control& control) {
  auto* button = new QPushButton(LayoutCaption(control), window);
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
  button->setAccessibleName(LayoutCaption(control));
  return button;
}

// The text of a field that the last run, which stopped, did not write.
const QColor kNotFromThisRun(128, 128, 128);
// The ground of the angle that the last complete run's test names as suspect; black and grey
// text both stay readable on it.
const QColor kSuspectGround(255, 190, 190);
// The ground of a quantity beyond its grade's limit.
const QColor kBeyondLimitGround(255, 225, 120);

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Velmora"));
  setAcceptDrops(true);  // a file of figures dropped here is opened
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
  view->setFocusPolicy(Qt::NoFocus);  // Tab walks the fields only, and comes back to Xa
  view->setAlignment(Qt::AlignCenter);
  view->setWidget(canvas_);
  view->viewport()->setBackgroundRole(QPalette::Window);
  view->viewport()->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  BuildMenuBar();
  layout->setMenuBar(menuBar_);
  layout->addWidget(view);
  statusBar_ = new QStatusBar(this);
  statusBar_->setObjectName(QStringLiteral("statusBar"));
  statusBar_->setSizeGripEnabled(false);
  statusBar_->setAutoFillBackground(true);
  statusBar_->setPalette(menuBar_->palette());
  ShowCutStatusInTooltip(*statusBar_);
  layout->addWidget(statusBar_);
  // The menu bar and the status bar come on top of the layout's own size.
  resize(client + Bars());

  // The lines first, so that the captions lie on top of them.
  BuildDiagramLines();
  BuildControls();
  SetTabOrder();
  fields_[FieldIndex(Input::Xa)]->setFocus();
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
    const QFont font = fontFor(control.font);
    QWidget* widget = nullptr;
    switch (control.kind) {
      case ControlKind::Label:
        widget = MakeLabel(canvas_, control);
        break;
      case ControlKind::Field: {
        FieldEdit* field = MakeField(canvas_, control, font);
        const int index = FieldIndex(std::get<Field>(control.key));
        fields_[index] = field;
        // A text too wide for the field says so in the tooltip, beside the marks.
        connect(field, &FieldEdit::fitted, this, [this, index] { ShowMarks(index); });
        widget = field;
        break;
      }
      case ControlKind::Button: {
        widget = MakeButton(canvas_, control);
        QAction* action = std::get<Command>(control.key) == Command::Compute ? compute_ : end_;
        connect(static_cast<QPushButton*>(widget), &QPushButton::clicked, action,
                &QAction::trigger);
        break;
      }
    }
    widget->setObjectName(QString::fromUtf8(control.name));
    // A field is described by its caption (and its marks, ShowMarks); the rest by their names.
    widget->setAccessibleDescription(control.kind == ControlKind::Field ? widget->accessibleName()
                                                                        : widget->objectName());
    if (font != windowFont) widget->setFont(font);
    widget->setGeometry(ToPixels(control));
  }
}

void Form1::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const char* name : TabOrder()) {
    auto* widget = findChild<QWidget*>(QString::fromUtf8(name));
    if (previous != nullptr) setTabOrder(previous, widget);
    previous = widget;
  }
}

void Form1::BuildMenuBar() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName(QStringLiteral("menuBar"));
  // The bar in the desktop's colours, as every program's; the window's green is the layout's.
  QPalette palette = menuBar_->palette();
  palette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  palette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  menuBar_->setPalette(palette);
  menuBar_->setAutoFillBackground(true);

  fileMenu_ = menuBar_->addMenu(QCoreApplication::translate("Window", "文件(&F)"));
  fileMenu_->setObjectName(QStringLiteral("fileMenu"));
  compute_ = fileMenu_->addAction(QCoreApplication::translate("Window", "计算"));
  compute_->setObjectName(QStringLiteral("computeAction"));
  connect(compute_, &QAction::triggered, this, &Form1::computeRequested);
  fileMenu_->addSeparator();
  endSeparator_ = fileMenu_->addSeparator();
  end_ = fileMenu_->addAction(QCoreApplication::translate("Window", "结束"));
  end_->setObjectName(QStringLiteral("endAction"));
  end_->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
  end_->setShortcutContext(Qt::WindowShortcut);
  connect(end_, &QAction::triggered, this, &Form1::endRequested);

  QMenu* help = menuBar_->addMenu(QCoreApplication::translate("Window", "帮助(&H)"));
  help->setObjectName(QStringLiteral("helpMenu"));
  about_ = help->addAction(QCoreApplication::translate("Window", "关于 Velmora"));
  about_->setObjectName(QStringLiteral("aboutAction"));
  connect(about_, &QAction::triggered, this, &Form1::aboutRequested);
}

namespace {

// The one local file that a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return {};
  const QUrl& url = data->urls().constFirst();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

void Form1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DraggedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  emit fileDropped(path);
}

void Form1::AddFileActions(const QList<QAction*>& actions) {
  fileMenu_->insertActions(endSeparator_, actions);
}

void Form1::FitToScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The window manager's title bar and borders come on top of the window's own size; they are
  // known only once the window is shown, so room is left for a usual frame.
  const QSize frameAllowance(16, 48);
  const QRect available = screen->availableGeometry();
  // The bars keep their height; the layout between them scrolls in what is left.
  const QSize menu = Bars();
  const QSize room = available.size() - frameAllowance - menu;
  const QSize layout = canvas_->size();
  QSize fitted = layout.boundedTo(room);
  // A scroll bar along one side takes room from the other; widen for it where the screen allows,
  // so that a window cut only in height does not scroll sideways too.
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (fitted.height() < layout.height()) fitted.setWidth(qMin(room.width(), fitted.width() + bar));
  if (fitted.width() < layout.width()) fitted.setHeight(qMin(room.height(), fitted.height() + bar));
  resize(fitted + menu);
  if (fitted != layout) move(available.topLeft());
}

void Form1::SetField(const Field& field, const QString& text) {
  const int index = FieldIndex(field);
  QLineEdit* edit = fields_[index];
  edit->setText(text);
  edit->setCursorPosition(0);  // show the start of a text wider than its field
  written_.set(index);
  if (marked_.test(index)) {
    marked_.reset(index);
    ShowMarks(index);
  }
}

Form1::Shown Form1::Showing() const {
  Shown shown{{},
              written_,
              marked_,
              suspect_,
              suspectDescription_,
              beyond_,
              beyondDescriptions_,
              statusBar_->currentMessage()};
  for (int index = 0; index < kFieldCount; ++index) {
    shown.texts[static_cast<std::size_t>(index)] = fields_[static_cast<std::size_t>(index)]->text();
  }
  return shown;
}

void Form1::Restore(const Shown& shown) {
  written_ = shown.written;
  marked_ = shown.marked;
  suspect_ = shown.suspect;
  suspectDescription_ = shown.suspectDescription;
  beyond_ = shown.beyond;
  beyondDescriptions_ = shown.beyondDescriptions;
  for (int index = 0; index < kFieldCount; ++index) {
    QLineEdit* edit = fields_[static_cast<std::size_t>(index)];
    edit->setText(shown.texts[static_cast<std::size_t>(index)]);
    edit->setCursorPosition(0);
    ShowMarks(index);
  }
  if (shown.status.isEmpty()) {
    statusBar_->clearMessage();
  } else {
    statusBar_->showMessage(shown.status);
  }
}

QSize Form1::Bars() const {
  return QSize(0, menuBar_->sizeHint().height() + statusBar_->sizeHint().height());
}

void Form1::BeginRun() {
  written_.reset();
  ClearSuspectMark();  // the last run's verdict is not this one's
  ClearLimitMarks();
  statusBar_->clearMessage();
}

void Form1::MarkBeyondLimit(Quantity quantity, const QString& description) {
  const int index = FieldIndex(quantity);
  beyond_.set(index);
  beyondDescriptions_[index] = description;
  ShowMarks(index);
}

void Form1::ClearLimitMarks() {
  const std::bitset<kFieldCount> marked = std::exchange(beyond_, {});
  for (int index = 0; index < kFieldCount; ++index) {
    if (!marked.test(index)) continue;
    beyondDescriptions_[index].clear();
    ShowMarks(index);
  }
}

void Form1::MarkFieldsNotWritten() {
  for (int index = 0; index < kFieldCount; ++index) {
    if (written_.test(index) || marked_.test(index)) continue;
    marked_.set(index);
    ShowMarks(index);
  }
}

bool Form1::IsMarked(const Field& field) const {
  return marked_.test(FieldIndex(field));
}

void Form1::MarkSuspectAngle(Input angle, const QString& description) {
  ClearSuspectMark();  // one angle at most
  suspect_ = angle;
  suspectDescription_ = description;
  ShowMarks(FieldIndex(angle));
}

void Form1::ClearSuspectMark() {
  const std::optional<Input> suspect = std::exchange(suspect_, std::nullopt);
  suspectDescription_.clear();
  if (suspect) ShowMarks(FieldIndex(*suspect));
}

void Form1::ShowMarks(int index) {
  FieldEdit* field = fields_[index];
  const bool notFromThisRun = marked_.test(index);
  const bool suspect = suspect_ && FieldIndex(*suspect_) == index;
  const bool beyond = beyond_.test(index);
  // Only colours change: nothing in the layout moves. The grey is the text's, the suspect's mark
  // the ground's, so that either comes and goes without the other.
  QPalette palette = field->palette();
  palette.setColor(QPalette::Text, notFromThisRun ? kNotFromThisRun : QColor(Qt::black));
  palette.setColor(QPalette::Base, suspect  ? kSuspectGround
                                   : beyond ? kBeyondLimitGround
                                            : QColor(Qt::white));
  field->setPalette(palette);
  QStringList said;
  if (field->IsCut()) said << field->text().trimmed();  // first: what the field cannot show
  if (suspect) said << suspectDescription_;
  if (beyond) said << beyondDescriptions_[index];
  if (notFromThisRun)
    said << QCoreApplication::translate("Window", "上次计算中止，此处不是它的结果，是更早的内容");
  // What the mark means, in words, for the eye and for a screen reader, after the field's caption.
  const QString clauses =
      said.join(QCoreApplication::translate("Window", "；", "between the clauses of a tooltip"));
  field->setToolTip(clauses);
  const QString caption = field->accessibleName();
  field->setAccessibleDescription(
      said.isEmpty()
          ? caption
          : caption + QCoreApplication::translate("Window", "：", "after a field's caption") +
                clauses);
}

QRect Form1::RevealField(const Field& field) {
  QLineEdit* edit = fields_[FieldIndex(field)];
  view_->ensureWidgetVisible(edit);
  return QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size());
}

}  // namespace velmora::ui
