// Every caption of the window fits its box in Chinese and in English: measured in the widget's own
// font, each label's lines lie inside the label, whole words and apart from one another and, in
// English, when there are several, clear of the label's top and bottom edges; each
// button's caption inside the button's face; each menu's title in the menu bar and each item in
// its menu. In Chinese the layout keeps every place of the table; in English a box may grow where
// its words need it, but stays in the layout and overlaps nothing it did not overlap in Chinese.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

#include "caption_label.h"
#include "control_table.h"
#include "fonts.h"
#include "form1.h"
#include "qt_language.h"

using namespace velmora::ui;

namespace {

// Tight glyph boxes come rounded out to whole pixels.
constexpr qreal kInkSlack = 1.0;
// The least room between a caption's ink and the edge of its box, in pixels.
constexpr qreal kEdgeClearance = 1.0;

QRect TablePixels(const Control& control) {
  return QRect(TwipsToPixels(control.left), TwipsToPixels(control.top),
               TwipsToPixels(control.width), TwipsToPixels(control.height));
}

// Where a label's caption does not fit, in words; empty when it fits. The layout was drawn for the
// Chinese captions: a caption takes no more lines than the Chinese one in the table's box. The
// English ones, whose ink leaves room, keep clear of the box's edges too (the Chinese ones, two
// lines of 13 pixels in 25, cannot).
QStringList LabelMisfits(const QLabel& label, const Control& control, bool clearOfEdges) {
  QStringList misfits;
  const QFontMetricsF metrics(label.font());
  const QList<CaptionLine> lines = LayOutCaption(label.text(), label.font(), label.size());
  const qsizetype drawn =
      LayOutCaption(QString::fromUtf8(control.caption), label.font(), TablePixels(control).size())
          .size();
  if (lines.size() > drawn) {
    misfits << QStringLiteral("\"%1\" on %2 lines, drawn on %3")
                   .arg(label.text())
                   .arg(lines.size())
                   .arg(drawn);
  }
  const QRectF box = QRectF(label.rect()).adjusted(-kInkSlack, -kInkSlack, kInkSlack, kInkSlack);
  QStringList words;
  qreal lastInkBottom = -kInkSlack;
  for (const CaptionLine& line : lines) {
    const QRectF ink = metrics.tightBoundingRect(line.text).translated(0, line.baseline);
    if (!box.contains(ink) || ink.top() + kInkSlack < lastInkBottom) {
      misfits << QStringLiteral("\"%1\" ink %2,%3 %4x%5 in %6x%7")
                     .arg(line.text)
                     .arg(ink.x())
                     .arg(ink.y())
                     .arg(ink.width())
                     .arg(ink.height())
                     .arg(label.width())
                     .arg(label.height());
    }
    // Lines set closer than the face's spacing keep clear of the box's edges, as they keep clear of
    // one another.
    const bool first = &line == &lines.first(), last = &line == &lines.last();
    if (clearOfEdges && lines.size() > 1 &&
        ((first && ink.top() < kEdgeClearance) ||
         (last && ink.bottom() > label.height() - kEdgeClearance))) {
      misfits << QStringLiteral("\"%1\" touches the edge: ink %2 to %3 in %4")
                     .arg(line.text)
                     .arg(ink.top())
                     .arg(ink.bottom())
                     .arg(label.height());
    }
    if (!line.text.trimmed().isEmpty()) lastInkBottom = ink.bottom();
    words << line.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  }
  // A word broken between its characters shows as two words.
  if (words != label.text().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    misfits << QStringLiteral("broken into %1").arg(words.join(QLatin1Char('|')));
  }
  return misfits;
}

QStringList ButtonMisfits(const QPushButton& button) {
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  const QRect face =
      button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
  const QFontMetricsF metrics(button.font());
  const qreal width = metrics.horizontalAdvance(button.text());
  if (width <= face.width() && metrics.height() <= face.height() + kInkSlack) return {};
  return {QStringLiteral("\"%1\" %2x%3 in %4x%5")
              .arg(button.text())
              .arg(width)
              .arg(metrics.height())
              .arg(face.width())
              .arg(face.height())};
}

// A menu's items each within their place in the menu.
QStringList MenuMisfits(QMenu& menu) {
  QStringList misfits;
  menu.ensurePolished();
  menu.adjustSize();
  const QFontMetrics metrics(menu.font());
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    const QString text = action->text().remove(QLatin1Char('&'));
    const QRect place = menu.actionGeometry(action);
    if (!menu.rect().contains(place) || metrics.horizontalAdvance(text) > place.width()) {
      misfits << QStringLiteral("%1: \"%2\"").arg(menu.objectName(), text);
    }
  }
  return misfits;
}

}  // namespace

class CaptionFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallFontSubstitutes(); }

  void init() {
    QFETCH(bool, inEnglish);
    QVERIFY(inEnglish ? SpeakEnglish() : SpeakChinese());
  }

  void everyCaptionFits_data() { Languages(); }
  void everyCaptionFits() {
    QFETCH(bool, inEnglish);
    Form1 window;
    window.resize(window.sizeHint());
    QStringList misfits;
    int measured = 0;
    for (const Control& control : Controls()) {
      if (control.kind == ControlKind::Field) continue;
      auto* widget = window.findChild<QWidget*>(control.name);
      QVERIFY2(widget != nullptr, control.name);
      const QStringList found =
          control.kind == ControlKind::Label
              ? LabelMisfits(*qobject_cast<QLabel*>(widget), control, inEnglish)
              : ButtonMisfits(*qobject_cast<QPushButton*>(widget));
      for (const QString& misfit : found)
        misfits << QStringLiteral("%1: %2").arg(control.name, misfit);
      ++measured;
    }
    QCOMPARE(measured, 1 + 61 + 8 + 2);
    // The menu bar holds every title without folding any into its extension.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QMenuBar* bar = window.menuBar();
    for (QAction* title : bar->actions()) {
      if (!bar->rect().contains(bar->actionGeometry(title))) {
        misfits << QStringLiteral("menu bar: \"%1\"").arg(title->text());
      }
      misfits << MenuMisfits(*title->menu());
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("\n"))));
  }

  // Chinese keeps the table's places to the pixel, also after a window in English; English keeps
  // every control in the layout and apart from the controls it is apart from in Chinese.
  void placesOfTheTable_data() { Languages(); }
  void placesOfTheTable() {
    QFETCH(bool, inEnglish);
    Form1 window;
    const QRect layout(QPoint(0, 0),
                       QSize(TwipsToPixels(kClientWidthTwips), TwipsToPixels(kClientHeightTwips)));
    const std::span<const Control> controls = Controls();
    int widened = 0;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      const QRect box = window.findChild<QWidget*>(controls[i].name)->geometry();
      if (!inEnglish) QCOMPARE(box, TablePixels(controls[i]));
      QVERIFY2(layout.contains(box), controls[i].name);
      if (box != TablePixels(controls[i])) ++widened;
      for (std::size_t j = 0; j < i; ++j) {
        const QRect other = window.findChild<QWidget*>(controls[j].name)->geometry();
        QVERIFY2(
            !box.intersects(other) || TablePixels(controls[i]).intersects(TablePixels(controls[j])),
            qPrintable(QStringLiteral("%1 over %2").arg(controls[i].name, controls[j].name)));
      }
    }
    // The English captions reached the layout, and Chinese took them away again.
    QCOMPARE(widened > 0, inEnglish);
  }

 private:
  void Languages() {
    QTest::addColumn<bool>("inEnglish");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
    QTest::newRow("Chinese again") << false;
  }
};

QTEST_MAIN(CaptionFitTest)
#include "ui_caption_fit_test.moc"
