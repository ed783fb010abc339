#include "field_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

namespace velmora::ui {

namespace {

// Sizes are tried in quarter points, down to the smallest that a surveyor still reads at a
// glance beside the layout's 8.25 points.
constexpr int kQuartersPerPoint = 4;
constexpr int kSmallestQuarters = 7 * kQuartersPerPoint;

// QLineEdit keeps this many pixels free on each side of its text.
constexpr int kTextMargin = 2;

}  // namespace

FieldEdit::FieldEdit(const QFont& face, QWidget* parent) : QLineEdit(parent), face_(face) {
  setFont(face_);
  connect(this, &QLineEdit::textChanged, this, &FieldEdit::Fit);
}

QRect FieldEdit::LineRect() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return contents.marginsRemoved(textMargins()).adjusted(kTextMargin, 0, -kTextMargin, 0);
}

bool FieldEdit::Fits(const QFont& font) const {
  // As QLineEdit decides that a text needs no scrolling: its width and one pixel for the cursor.
  return qCeil(QFontMetricsF(font).horizontalAdvance(text())) + 1 <= LineRect().width();
}

void FieldEdit::Fit() {
  QFont font = face_;
  bool fits = Fits(font);
  for (int quarters = qFloor(face_.pointSizeF() * kQuartersPerPoint) - 1;
       !fits && quarters >= kSmallestQuarters; --quarters) {
    font.setPointSizeF(static_cast<double>(quarters) / kQuartersPerPoint);
    fits = Fits(font);
  }
  cut_ = !fits;
  // A cut text keeps the layout's size: a smaller one would not make it whole.
  setFont(fits ? font : face_);
  update();
  emit fitted();
}

void FieldEdit::paintEvent(QPaintEvent* event) {
  if (!cut_ || hasFocus()) {
    QLineEdit::paintEvent(event);
    return;
  }
  // The frame and the ground as QLineEdit draws them, then as much of the text as the field
  // holds, ended by "…".
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  const QRect line = LineRect();
  painter.setClipRect(line);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(text(), Qt::ElideRight, line.width()));
}

}  // namespace velmora::ui
